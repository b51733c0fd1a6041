// A framed, vertically scrolling column of rich-text lines: the chat window's lines, the legion
// war's log, the glory board's rules and the martial-world record. Short content sits at the top;
// long content shows its newest (bottom) lines.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"

class GameLabelTTF;

class GameChatScrollView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kBackground = "ui/UI_06.png";
    static constexpr float kSlideIn = 0.5f;
    static constexpr float kSlideToTop = 1.0f;

    static GameChatScrollView* create(engine::Size size) { return engine::create<GameChatScrollView>(size); }
    using engine::Layer::init;
    bool init(engine::Size size);

    // `node` becomes the column, placed as described above.
    void resetContainer(engine::Node* node);
    // A new column of the labels, the first at the top, each under the one before.
    void resetContainerLines(const std::vector<GameLabelTTF*>& labels);
    // Adds a line at the bottom, moving the others up, and brings it into view.
    void addContainerLabel(GameLabelTTF* label);
    // Slides the column's top into view; with `toTop` false a column longer than the view stops
    // with its bottom at the view's bottom.
    void resetContainerOffset(bool toTop);

    engine::ScrollView* scrollView() const { return m_scrollView; }
    engine::Node* container() const;

    // Swallows every touch that begins on it, so nothing beneath the lines reacts.
    bool onTouchBegan(engine::Touch* touch) override;

private:
    engine::ScrollView* m_scrollView = nullptr;  // child
};
