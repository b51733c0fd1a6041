// A long text in a scroll area under a title, with only a close button. It pushes itself when
// created; a battle replay may be stacked on top of it.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class GameLabelTTF;

class GameScrollViewDialog : public GameDialogBase, public GameTempLayer {
public:
    static constexpr float kTextFontSize = 23.8f;

    static GameScrollViewDialog* create(std::string_view text, int width, int height, std::string_view title);
    bool initDialog(std::string_view text, int width, int height, std::string_view title);
    bool isFull() override { return false; }

    GameLabelTTF* textLabel() const { return m_textLabel; }

private:
    GameLabelTTF* m_textLabel = nullptr;  // in the scroll view
};
