// Fixture for the caravans: the real session against the sandbox, a player with some gold, and
// the bodies of the caravan replies.
#pragma once

#include <vector>

#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "support/GameTest.h"
#include "ui/UIButtonObject.h"
#include "world/caravan/CaravanMessages.h"
#include "world/town/GameTownLayer.h"

namespace game::test {

// Builds the reply bodies for caravans and merchants and starts each test connected with 1000
// gold, so a test states only the fields it cares about. The two body builders write fields by
// position, from the plain structs above them. The fixture's dialog helpers work on the last
// dialog found and let time run after each tap or removal, so the next check sees the result.
struct Caravan {
    long long id = 7001;
    int level = 30;
    const char* subtitle = "江南";
    int cars = 20;
    long long ms = 600000;
    const char* other = "柳如烟";
    int profit = 176;
    bool pending = false;
};

// The count goes first, then each caravan's fields; nothing names them, so moving or retyping one
// shifts everything read after it.
inline Body caravans(const std::vector<Caravan>& list) {
    Body body;
    body.i32(static_cast<int32_t>(list.size()));
    for (const Caravan& c : list) {
        body.i64(c.id)
            .i64(0)
            .i32(c.level)
            .str(c.subtitle)
            .i64(0)
            .i32(c.cars)
            .i64(c.ms)
            .str(c.other)
            .i32(c.profit)
            .boolean(c.pending);
    }
    return body;
}

struct Merchant {
    int id = 0;
    const char* name = "";
    int skillValue = 0;
};

inline Body merchantBody(const Merchant& m) {
    return Body()
        .i32(m.id)
        .str(m.name)
        .str("江南首富")
        .str("日行千里")
        .i32(m.skillValue)
        .str("运镖所需时间减少")
        .boolean(false);
}

// Back to the main screen with the town as its body, whatever a row left open.
inline void backToTown(GameTest& t) {
    // Ends at the main layer; without one nothing is removed.
    while (GameLayerManager::getTopLayer() && GameMainLayer::existing() &&
           GameLayerManager::getTopLayer() != GameMainLayer::existing()) {
        GameLayerManager::removeToplayer(false);
        t.advance(0.2);
    }
    if (GameMainLayer* main = GameMainLayer::existing()) main->replaceBodyLayer(GameTownLayer::create());
    t.advance(0.5);
}

class CaravanTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        GameLayerManager::instance()->m_userData.m_gold = 1000;
    }
    // A reference, so a test can set the purse by assignment.
    static int& gold() { return GameLayerManager::instance()->m_userData.m_gold; }
    // Empty when no dialog is open, which lets a test check that nothing was asked.
    std::string question() const {
        auto dialogs = findAll<GameDialog>();
        return dialogs.empty() ? "" : dialogs.back()->text();
    }
    // Answers the question on top: OK, or its close button.
    void answer(bool ok) {
        auto dialogs = findAll<GameDialog>();
        // A failure here leaves only this helper; the calling test runs on.
        ASSERT_FALSE(dialogs.empty());
        GameDialog* dialog = dialogs.back();
        if (ok) {
            tap(dialog->getChildByTag(GameDialog::kOkTag));
        } else {
            tap(dialog->closeButton());
        }
        advance(0.3);
    }
    void closeDialogs() {
        // Searches again on each turn, because the removal changes the list.
        while (!findAll<GameDialog>().empty()) {
            GameLayerManager::removeLayer(findAll<GameDialog>().back(), false);
            advance(0.2);
        }
    }
};

}  // namespace game::test
