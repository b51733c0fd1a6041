// Fixture for the world's paged maps (an area's cities, mines, the tea house): the real session
// against the sandbox, a player with HP pack and energy, the screen held as the main screen holds
// its body, and the replies and taps these screens share.
#pragma once

#include <algorithm>
#include <functional>

#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/menus/GameMenuItemRect.h"
#include "game/worldmap/WorldMapTest.h"
#include "support/GameTest.h"
#include "world/common/AreaMap.h"

namespace game::test {

// The touch item of a slot on a map.
inline GameMenuItemRect* slotItemOn(engine::Node* map, int slot, int menuTag = areamap::kMenuTag) {
    auto* menu = map ? map->getChildByTag(menuTag) : nullptr;
    if (!menu) return nullptr;
    for (const auto& child : menu->children()) {
        auto* item = dynamic_cast<GameMenuItemRect*>(child.get());
        if (item && item->getValue() == slot) return item;
    }
    return nullptr;
}

class PagedMapTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        LoginUserData& u = player();
        u.m_userId = 10001;
        u.m_hpPack = 5000;
        u.m_energy = 80;
        u.m_gold = 100;
        u.m_guideStep = "100";
    }
    void TearDown() override {
        host = nullptr;
        GameTest::TearDown();
    }
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }

    template <class Screen>
    Screen* show(Screen* screen) {
        host = WorldMapHost::create();
        GameLayerManager::addLayer(host.get(), false);
        host->addChild(screen);
        advance(0.5);
        return screen;
    }
    // How many times `id` went out so far.
    std::size_t sent(int id) const {
        std::vector<sandbox::Request> all = server.requests();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [id](const sandbox::Request& r) { return r.id == id; }));
    }
    static GameMenuItemRect* slotItem(engine::Node* map, int slot, int menuTag = areamap::kMenuTag) {
        return slotItemOn(map, slot, menuTag);
    }
    static int childrenTagged(engine::Node* node, int tag) {
        const auto& kids = node->children();
        return static_cast<int>(
            std::count_if(kids.begin(), kids.end(), [tag](auto& c) { return c->tag() == tag; }));
    }
    std::string question() const {
        return findAll<GameDialog>().empty() ? "" : findAll<GameDialog>().back()->text();
    }
    // Runs `act` with the HP pack spent, then with energy 9: each time the matching question
    // comes up (and is put away) and `request` is not sent.
    void expectFightGate(const std::function<void()>& act, int request) {
        struct Case {
            int hp, energy;
            const char* question;
        };
        for (Case c : {Case{100, 80, "血量包已用完，是否补充？"}, Case{101, 9, "精力不足，是否购买？"}}) {
            player().m_hpPack = c.hp;
            player().m_energy = c.energy;
            act();
            EXPECT_EQ(question(), c.question);
            EXPECT_EQ(sent(request), 0u);
            GameLayerManager::removeToplayer(false);
            advance(0.2);
        }
    }

    engine::RefPtr<GameLayer> host;
};

}  // namespace game::test
