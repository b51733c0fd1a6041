// The speaking figure of a guide entry: a shaded band across the window with a head, a name and
// the speech. It fades in; only after that does a tap on it move the guide on, and its speech's
// links work, so a player cannot skip an entry before reading it.
#pragma once

#include "engine/scene/Layer.h"
#include "entry/guide/GuideRecords.h"

class GameLabelTTF;

class GameGuideNpcPanel : public engine::LayerGradient {
public:
    // Above the overlay itself, so a tap on the band never reaches the holes beneath it.
    static constexpr int kTouchPriority = -999;
    static constexpr int kSpeechTag = 999;
    static constexpr float kFadeTime = 0.75f;

    static GameGuideNpcPanel* create(const GuideNpc& npc);
    bool init(const GuideNpc& npc) { return initPanel(npc); }
    using engine::LayerGradient::init;
    bool initPanel(const GuideNpc& npc);

    // Every node of the tree fully transparent.
    static void fadeOutAction(engine::Node* node);
    // Every node of the tree made visible and faded in.
    static void fadeInAction(engine::Node* node);
    void fadeTimeOver(float dt);

    // (0, 0, width, height) in the panel's own space.
    engine::Rect rect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    bool isFadedIn() const { return m_fadedIn; }
    bool isAuto() const { return m_auto; }
    bool takesTouch() const { return m_touch; }
    GameLabelTTF* speech() const;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;

protected:
    void onEnter() override;

private:
    void addHead(const GuideNpc& npc);

    bool m_fadedIn = false;
    float m_fadeTime = 0.5f;
    bool m_auto = true;
    bool m_touch = false;
    int m_priority = 0;
};
