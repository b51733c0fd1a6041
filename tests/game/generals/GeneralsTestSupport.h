// Shared steps of the generals window's tests: opening it with chosen tabs present, finding its
// pages and tapping their controls.
#pragma once

#include <algorithm>

#include "common/GameLayerManager.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "general/generals/GameGeneralLayer.h"
#include "support/GameTest.h"

namespace game::test {

// Sample generals (sandbox/replies/generals.txt).
constexpr long long kLiu = 101, kShen = 102, kLei = 103;
constexpr long long kQingfengSword = 7001, kAmulet = 7104;

inline void setFeatureOpen(int feature, bool open) {
    const auto& features = GameUnopenedFun::kFlagFeatures;
    auto at = std::find(features.begin(), features.end(), feature);
    if (at != features.end()) GameLayerManager::instance()->m_funOpen[at - features.begin()] = open;
}

inline GameGeneralLayer* openGenerals(GameTest& t, int tab, double settle = 0.5) {
    GameGeneralLayer* window = GameGeneralLayer::create(tab);
    GameLayerManager::addLayer(window, false);
    t.advance(settle);
    return window;
}

// Taps the middle of a node as the player sees it.
inline void tapNode(GameTest& t, engine::Node* node, double settle = 0.3) {
    engine::Size size = node->contentSize();
    engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    t.tap(at);
    t.advance(settle);
}

}  // namespace game::test
