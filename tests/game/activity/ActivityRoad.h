// The road to the activity centre and its events: the main screen's activity button and a pick
// from the event list, for tests and tour rows.
#pragma once

#include <algorithm>
#include <string>

#include "activity/centre/GameHotActivityLayer.h"
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "support/GameTest.h"
#include "ui/GameTouchMenu.h"

namespace game::test {

inline void pressActivityButton(GameTest& t) {
    GameMainLayer* main = GameMainLayer::existing();
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    engine::Menu* right = hud ? hud->rightMenu() : nullptr;
    engine::Node* button = right ? right->getChildByTag(hud::kHotActivity) : nullptr;
    if (!button) {
        ADD_FAILURE() << "no activity button";
        return;
    }
    engine::Size size = button->contentSize();
    t.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    t.advance(0.5);
}

// Taps the text where it shows. Replays with cut-short replies may leave it out: then nothing.
inline void tapIfShown(GameTest& t, const std::string& text) {
    if (t.labelShowing(text)) t.tap(text);
    t.advance(0.5);
}

// Scrolls the event list to the event's row and taps its name (the samples list every event;
// a cut-short list may not).
inline void selectEvent(GameTest& t, const std::string& name) {
    auto* centre = dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer());
    if (!centre) return;
    const auto& events = centre->activities();
    auto found =
        std::find_if(events.begin(), events.end(), [&](const ActivityList& e) { return e.name == name; });
    if (found == events.end()) return;
    if (engine::TableView* table = centre->tableView()) {
        float row = static_cast<float>(found - events.begin()) * GameHotActivityLayer::kCellSize.height;
        engine::Vec2 offset = table->minContainerOffset() + engine::Vec2(0, row);
        offset.y = std::min(offset.y, table->maxContainerOffset().y);
        table->setContentOffset(offset);
        t.advance(0.2);
    }
    tapIfShown(t, name);
}

}  // namespace game::test
