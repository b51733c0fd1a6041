// What the tests of the social, ranking and legion screens share: a logged-in player on a real
// session, the way a tabbed window is opened, and the taps, typing and toasts of their lists.
#pragma once

#include <string_view>

#include "base/GameEditBox.h"
#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "engine/input/TextInput.h"
#include "social/table/StripedTable.h"
#include "support/GameTest.h"

namespace game::test {

// Pushes a new window and shows its tab `tab` (0: the first, shown as it opens), the tab's switch
// lit as a tap on it would leave it.
template <class Window>
Window* openTabbed(GameTest& t, int tab) {
    Window* window = Window::create();
    GameLayerManager::addLayer(window, false);
    t.advance(0.6);
    if (tab != 0) {
        window->initShowPanelByIndex(static_cast<unsigned int>(tab));
        t.advance(0.6);
    }
    return window;
}

class TableScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::TextInput::instance().setKeyboardArea({});
        connect();
        LoginUserData& me = player();
        me.m_nickName = "李逍遥";
        me.m_userId = 1001;
        me.m_gold = 1000;
    }
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }

    // Taps the middle of a node, as a finger would.
    using GameTest::tap;
    // Taps row `index` of a striped table, scrolling it into view first.
    void tapRow(StripedTable* table, unsigned index) {
        table->tableView()->scrollToCell(index);
        advance(0.1);
        engine::TableViewCell* cell = table->tableView()->cellAtIndex(index);
        ASSERT_NE(cell, nullptr) << "row " << index;
        tap(cell);
        advance(0.2);
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.6);
    }
    // Types into the box of the open input dialog.
    void typeIntoDialog(std::string_view text) {
        GameDialogConfirm* dialog = findAll<GameDialogConfirm>().at(0);
        tap(dialog->editBox());
        engine::TextInput::instance().insertText(text);
        advance(0.1);
    }
    bool toasted(std::string_view text) {
        for (GameFadebox* box : findAll<GameFadebox>()) {
            if (box->label() && box->label()->getText() == text) return true;
        }
        return false;
    }
};

}  // namespace game::test
