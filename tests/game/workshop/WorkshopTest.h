// The workshop as the player meets it: opened on a type, its cards on the page in view, and the
// dialogs their buttons open. The sandbox answers with its sample lists
// (sandbox/replies/workshop.txt).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "common/GameLayerManager.h"
#include "item/workshop/GameUPgradesItem.h"
#include "item/workshop/GameUPgradesLayer.h"
#include "item/workshop/UPgradesPageLayer.h"
#include "support/GameTest.h"
#include "ui/UIButtonObject.h"

namespace game::test {

// Sample equipment, goods and gems.
constexpr long long kSword = 5001, kArmour = 5002, kBook = 5003;

// Opens the workshop on a type, as the routes into it do, and lets the first page arrive.
inline GameUPgradesLayer* openWorkshop(GameTest& t, int type = kShowBuy) {
    GameUPgradesLayer* workshop = GameUPgradesLayer::create();
    if (!workshop) return nullptr;
    if (type != kShowBuy) workshop->setShowTypeAndMenuIndex(type, 0);
    GameLayerManager::addLayer(workshop, false);
    t.advance(0.5);
    return workshop;
}

// Pops everything down to (and including) the workshop.
inline void closeWorkshop(GameTest& t) {
    while (GameLayer* top = GameLayerManager::getTopLayer()) {
        bool workshop = dynamic_cast<GameUPgradesLayer*>(top) != nullptr;
        GameLayerManager::removeLayer(top, false);
        if (workshop) break;
    }
    t.advance(0.1);
}

class WorkshopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        user().m_gold = 100;
        user().m_coin = 100000;
    }
    static LoginUserData& user() { return GameLayerManager::instance()->m_userData; }

    void open(int type = kShowBuy) {
        workshop = openWorkshop(*this, type);
        ASSERT_NE(workshop, nullptr);
    }
    UPgradesPageLayer* shownPage() const { return workshop->page(workshop->pageView()->getCurrentPage()); }
    GameUPgradesItem* card(int k) const {
        UPgradesPageLayer* page = shownPage();
        return page ? page->card(k) : nullptr;
    }
    // Presses the action button of card k.
    void pressCard(int k) {
        GameUPgradesItem* c = card(k);
        ASSERT_NE(c, nullptr);
        for (const auto& child : c->children()) {
            if (auto* button = dynamic_cast<UIButtonObject*>(child.get())) {
                engine::Size size = button->contentSize();
                tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
                advance(0.3);
                return;
            }
        }
        FAIL() << "card " << k << " has no button";
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    // The enabled, visible button with the caption, or null.
    UIButtonObject* button(std::string_view caption) const {
        UIButtonObject* found = nullptr;
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->isVisibleOnScreen() && b->getButtonLabelText() == caption) found = b;
        }
        return found;
    }
    template <class T>
    T* top() const {
        return dynamic_cast<T*>(GameLayerManager::getTopLayer());
    }

    GameUPgradesLayer* workshop = nullptr;
};

}  // namespace game::test
