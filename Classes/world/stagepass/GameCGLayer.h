// The stage pass: four maps of steps that the player's figure walks, a fight at each step. The
// server keeps the run (entries, failures at the step, stage and step reached); the screen draws
// it, asks for a tapped step's fight, sells entries, and shows the ranking and the rules.
#pragma once

#include <array>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "engine/render/Sprite.h"

namespace msg {
constexpr int kStagePassState = 132001;  // {} -> counts, failures, stage, step reached, entry price
constexpr int kStagePassFight = 132002;  // {int32 stage, int32 step} -> {}, the battle follows
constexpr int kStagePassBuy = 132003;    // {} -> {}
constexpr int kStagePassEnd = 132004;    // {} -> {string}
constexpr int kStagePassRank = 132005;   // {} -> {n, n names}
}  // namespace msg

// Reply 132001.
struct StagePassState {
    int firstCount = 0, secondCount = 0;
    int failures = 0;
    int stage = -1;    // 0..3
    int reached = -1;  // the step reached; -1: none yet
    int unused1 = 0, unused2 = 0;
    int entryPrice = 0;
};
StagePassState readStagePassState(InputMessage* message);

class GameCGLayer : public GameLayer {
public:
    static constexpr int kTitleTag = 99;
    static constexpr int kChanceTag = 100;
    static constexpr int kCountTag = 101;
    static constexpr int kBuyTag = 10;
    static constexpr int kRankTag = 11;
    static constexpr int kEndTag = 12;
    static constexpr int kRulesTag = 98;
    static constexpr int kMaxFailures = 3;

    static GameCGLayer* create() { return engine::create<GameCGLayer>(); }
    bool isFull() override { return true; }

    // The steps of stage 1..4 in the map picture's pixels, origin top left; empty for other stages.
    static const std::vector<engine::Vec2>& passPoints(int stage);
    // The battle figure of a head-image key, empty for keys without one.
    static std::string getResourcePahtFromLittlerImage(std::string_view head);

    void drawMap(int stage, int reached);
    void stepEvent(engine::Ref* sender, uint32_t controlEvent);

    int stage() const { return m_stage; }
    engine::Sprite* mapPicture() const { return m_map; }
    engine::Sprite* figure() const { return m_figure; }
    std::vector<engine::Node*> stepButtons() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildScreen();
    void onState(InputMessage* message);
    void onAction(InputMessage* message);
    void onRank(InputMessage* message);
    void askToBuy();
    void showRules(engine::Ref* sender);
    void drawChances(int failures);
    engine::Vec2 onMap(engine::Vec2 point) const;

    engine::Sprite* m_map = nullptr;     // child while shown
    engine::Sprite* m_figure = nullptr;  // on the map
    const std::vector<engine::Vec2>* m_steps = nullptr;
    engine::Node* m_chanceRow = nullptr;
    int m_stage = -1;
    int m_entryPrice = 0;
    engine::WeakRef<engine::Node> m_rules;
    bool m_placeFigureDirectly = true;
    // The ranking and the end of the run asked by this screen: a screen closed meanwhile leaves
    // its late answers unheard, so they neither open a ranking over this one nor close it.
    RequestBook<bool> m_rankAsks{msg::kStagePassRank};
    RequestBook<bool> m_endAsks{msg::kStagePassEnd};
    MessageHandlers m_handlers{this};
};

void initPassPoints();
