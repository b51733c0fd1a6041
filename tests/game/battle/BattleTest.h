// Fixture for battle replays: pushes a record as the server does and finds the figures, their
// bars and the effects on them.
#pragma once

#include <string>
#include <string_view>

#include "battle/fight/GameFight.h"
#include "common/GameLayerManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/battle/FightBodies.h"
#include "support/GameTest.h"

namespace game::test::battle {

class BattleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!GameLayerManager::instance()) {
            engine::Layer* root = engine::Layer::create();
            scene()->addChild(root);
            m_manager = GameLayerManager::create(root);
        }
    }
    void TearDown() override {
        m_manager = nullptr;
        GameTest::TearDown();
    }
    GameFight* push(const RecordPlan& record, int id = 800000) {
        if (!session().isConnected()) connect();
        server.push(id, recordBody(record));
        // The session reads a frame every tick: step until the battle is on top, never further.
        for (int i = 0; i < 60; ++i) {
            frame();
            if (auto* fight = dynamic_cast<GameFight*>(GameLayerManager::getTopLayer());
                fight && fight != m_last) {
                m_last = fight;
                return fight;
            }
        }
        return nullptr;
    }
    static FightRole* roleA(GameFight* fight, int slot) { return fight->roleAt(1, slot - 1); }
    static FightRole* roleB(GameFight* fight, int slot) { return fight->roleAt(2, slot - 1); }
    // Whether the sprite shows a frame of an animation, named by its frames' common part
    // ("fight/npc/daoke_gongji").
    static bool shows(engine::Node* node, std::string_view frames) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite || !sprite->displayFrame()) return false;
        auto& cache = engine::SpriteFrameCache::instance();
        for (int i = 1; i <= 8; ++i) {
            std::string name = std::string(frames) + "_0" + std::to_string(i) + ".png";
            if (cache.hasSpriteFrame(name) && sprite->isFrameDisplayed(cache.spriteFrameByName(name)))
                return true;
        }
        return false;
    }
    static engine::Sprite* model(FightRole* role) { return role->getSprite(); }
    // The children of `node` (not deeper) showing an animation.
    static int countShowing(engine::Node* node, std::string_view animation) {
        int n = 0;
        for (const auto& child : node->children()) n += shows(child.get(), animation) ? 1 : 0;
        return n;
    }
    static float hpFill(FightRole* role) {
        return role->getChildByTag(FightRole::kHpBarTag)->getChildByTag(FightRole::kFillTag)->scaleX();
    }
    // A tap at the middle of a node, wherever it sits in the tree.
    void tapNode(engine::Node* node) {
        engine::Size size = node->contentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    engine::WeakRef<GameFight> m_last;
    engine::RefPtr<GameLayerManager> m_manager;
    engine::Node* resultPanel(GameFight* fight) const { return fight->getChildByTag(GameFight::kResultTag); }
};

}  // namespace game::test::battle
