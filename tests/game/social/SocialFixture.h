// The social window over a real session, with the taps and toasts its tests share.
#pragma once

#include <string>
#include <string_view>

#include "base/GameEditBox.h"
#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "engine/input/TextInput.h"
#include "social/social/GameSocialLayer.h"
#include "social/table/StripedTable.h"
#include "support/GameTest.h"
#include "ui/UIButtonObject.h"

namespace game::test {

class SocialTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::TextInput::instance().setKeyboardArea({});
        connect();
        LoginUserData& me = GameLayerManager::instance()->m_userData;
        me.m_nickName = "李逍遥";
        me.m_userId = 1001;
        me.m_gold = 1000;
    }
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }
    GameSocialLayer* openSocial(int tab = 0) {
        GameSocialLayer* window = GameSocialLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.6);
        if (tab != 0) {
            window->showPanel(tab);
            advance(0.6);
        }
        return window;
    }
    using GameTest::tap;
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
    bool buttonEnabled(std::string_view caption) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->isVisibleOnScreen() && b->isEnabled() && b->getButtonLabelText() == caption) return true;
        }
        return false;
    }
    bool buttonShown(std::string_view caption) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->isVisibleOnScreen() && b->getButtonLabelText() == caption) return true;
        }
        return false;
    }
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
