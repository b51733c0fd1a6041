// Fixture for the world map: the real session against the sandbox, a player record to play
// with, the map shown as the main screen shows a body, and taps and drags on the map's buildings.
#pragma once

#include "common/GameLayerManager.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"
#include "world/worldmap/GameWorldAreaMenuItem.h"
#include "world/worldmap/GameWorldLayer.h"
#include "world/worldmap/WorldMessages.h"

namespace game::test {

// One area of reply 120000.
struct Area {
    int id = 2;
    const char* name = "洛阳";
    const char* description = "九朝古都";
    int prosperity = 1500;
    float friendliness = 0.125f;
    bool donate = true, migrate = true, enter = true, home = false;
    int speciality = 0;
    int priceRate = 95;
};

inline Body areaBody(const Area& a) {
    return Body()
        .i32(a.id)
        .str(a.name)
        .i32(0)
        .str(a.description)
        .i32(a.prosperity)
        .f32(a.friendliness)
        .i32(a.donate)
        .i32(a.migrate)
        .i32(a.enter)
        .i32(a.home)
        .i32(a.speciality)
        .i32(a.priceRate);
}

inline Body areaList(const std::vector<Area>& areas, long long donateMs = 0, long long migrateMs = 0) {
    Body body;
    body.i32(static_cast<int32_t>(areas.size()));
    for (const Area& a : areas) body.append(areaBody(a));
    return body.i64(donateMs).i64(migrateMs);
}

// Holds the map as the main screen holds its body.
class WorldMapHost : public GameLayer {
public:
    ENGINE_CREATE_FUNC(WorldMapHost)
};

// Shows the map the way the main screen does and lets its first reply and its move finish.
inline GameWorldLayer* showWorldMap(GameTest& t) {
    auto* host = WorldMapHost::create();
    GameLayerManager::addLayer(host, false);
    GameWorldLayer* map = GameWorldLayer::create();
    host->addChild(map);
    t.advance(1.0);
    return map;
}

// Closes whatever the map opened, and the map.
inline void closeWorldMap(GameTest& t) {
    while (!t.findAll<WorldMapHost>().empty() && GameLayerManager::getTopLayer()) {
        GameLayerManager::removeToplayer(false);
        t.advance(0.2);
    }
}

// A tap on the middle of a node (a building, a picture that carries its own caption).
inline void tapNode(GameTest& t, engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "nothing to tap";
        return;
    }
    engine::Size size = node->contentSize();
    t.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    t.advance(0.3);
}

class WorldMapTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        LoginUserData& u = player();
        u.m_coin = 20000;
        u.m_gold = 100;
        u.m_forceId = 1;
        u.m_guideStep = "30";
    }
    void TearDown() override {
        host = nullptr;
        GameTest::TearDown();
    }
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }

    // Shows the map under a full-screen layer of its own, as the main screen holds its body, and
    // lets its first reply and its move finish.
    GameWorldLayer* openMap() {
        map = showWorldMap(*this);
        host = GameLayerManager::getTopLayer();
        if (dynamic_cast<WorldMapHost*>(host.get()) == nullptr) host = findAll<WorldMapHost>().front();
        return map;
    }
    GameWorldAreaMenuItem* building(int id) const { return map->areaItem(id); }
    // A tap on the middle of a building, wherever the map has been dragged to.
    void tapBuilding(int id) { tapNode(*this, building(id)); }

    engine::RefPtr<GameLayer> host;
    GameWorldLayer* map = nullptr;
};

}  // namespace game::test
