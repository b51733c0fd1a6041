// The social window over a real session, with the button checks its tests share.
#pragma once

#include <string_view>

#include "social/social/GameSocialLayer.h"
#include "tests/game/social/TableScreenTest.h"
#include "ui/UIButtonObject.h"

namespace game::test {

// Opens the social window on a chosen tab and looks its buttons up by caption, among those visible
// on screen.
class SocialTest : public TableScreenTest {
protected:
    GameSocialLayer* openSocial(int tab = 0) { return openTabbed<GameSocialLayer>(*this, tab); }
    // False can mean missing, hidden or disabled; pair it with buttonShown to tell them apart.
    bool buttonEnabled(std::string_view caption) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->isVisibleOnScreen() && b->isEnabled() && b->getButtonLabelText() == caption) return true;
        }
        return false;
    }
    // A disabled button counts as shown.
    bool buttonShown(std::string_view caption) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->isVisibleOnScreen() && b->getButtonLabelText() == caption) return true;
        }
        return false;
    }
};

}  // namespace game::test
