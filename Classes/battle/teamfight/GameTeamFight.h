// The replay of a team battle: each side's waiting fighters in two columns at the edges, with a
// pager a side, and three lanes in the middle where one-against-one duels play at once. Fighters
// enter a lane, trade hits and heals, win duels, leave after a winning streak or come over from
// another lane; a bar at the bottom tells the outcomes, and the result panel ends the battle.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/InputMessage.h"
#include "battle/fight/GameBattleLayer.h"
#include "battle/record/TeamFightRecord.h"
#include "battle/teamfight/GameTeamFightRole.h"
#include "common/BindWeak.h"

class UIPageBox;

class GameTeamFight : public GameBattleLayer {
public:
    static constexpr int kMessageBarTag = 112;
    static constexpr int kSideAWaitingTag = 2011;
    static constexpr int kSideBWaitingTag = 2012;
    static constexpr int kLaneTagBase = 991;
    static constexpr int kSideAFighterTag = 888;
    static constexpr int kSideBFighterTag = 889;
    static constexpr int kRolesPerPage = 8;
    static constexpr float kLaneStartGap = 1.5f;

    GameTeamFight() : GameBattleLayer(s_endCallBack) {}
    static GameTeamFight* create();
    bool init() override;

    // The end-of-battle callback, told the result byte (1 won) when a team battle leaves the
    // screen stack; a null target removes it.
    template <class T>
    static void setCallBack(T* target, void (T::*member)(char)) {
        if (!target || !member) {
            setCallBack(nullptr);
            return;
        }
        setCallBackFunction(target, bindWeak(target, member));
    }
    static void setCallBack(std::nullptr_t) { setCallBackFunction(nullptr, {}); }
    static bool hasCallBack();
    static void setCallBackFunction(engine::Ref* target, std::function<void(char)> callback);

    // Reads a team battle record from the message's read position and lays the battle out.
    void onFightInitMsg(InputMessage* message, bool isReport);
    void start();
    void play();
    void doFightOperation(engine::Node* lane, std::shared_ptr<TempData> data);
    void shangZhen(const TeamFightOperation& op, engine::Node* lane, float laneY);
    void huanLu(engine::Node* lane, GameTeamFightRole* fighter);
    void placeRole(bool sideA, int page);
    void onNextPage(engine::Ref* pager, int page);
    void addMessage(const std::string& text);
    void checkOver();
    void showResult() override;
    void fastShowResult() override;
    void replayEvent(engine::Ref* sender, unsigned int controlEvent) override;

    const TeamFightRecord& record() const { return m_record; }
    int result() const { return m_record.m_result; }
    bool isOver() const { return m_over; }
    std::size_t operationsLeft(int lane) const;
    engine::Node* laneNode(int lane) const { return getChildByTag(kLaneTagBase + lane); }
    // The lane's current fighter of a side, or null.
    GameTeamFightRole* laneFighter(engine::Node* lane, bool sideA) const;
    const std::vector<engine::RefPtr<GameTeamFightRole>>& waiting(bool sideA) const {
        return sideA ? m_sideAWaiting : m_sideBWaiting;
    }
    UIPageBox* pager(bool sideA) const { return sideA ? m_sideAPager : m_sideBPager; }

protected:
    void onEnter() override;
    void takeDown() override;

private:
    static EndCallBack s_endCallBack;
    // Runs `step` on the lane node after `seconds`; the layer is held weakly.
    void after(engine::Node* lane, float seconds, std::function<void(GameTeamFight*)> step);
    void nextStep(engine::Node* lane, const std::shared_ptr<TempData>& data, float seconds);
    // False when the operation was passed over and the next one may follow at once.
    bool playExchange(const TeamFightOperation& op, engine::Node* lane,
                      const std::shared_ptr<TempData>& data);
    bool playEntry(const TeamFightOperation& op, engine::Node* lane, const std::shared_ptr<TempData>& data);
    bool playDuelOver(const TeamFightOperation& op, engine::Node* lane,
                      const std::shared_ptr<TempData>& data);
    bool playSwitch(const TeamFightOperation& op, engine::Node* lane, const std::shared_ptr<TempData>& data);
    bool playLeave(const TeamFightOperation& op, engine::Node* lane, const std::shared_ptr<TempData>& data);
    void endLane(engine::Node* lane);
    int laneIndex(engine::Node* lane) const;
    float fighterX(bool sideA) const;
    void layOutPagers();

    bool m_isReport = false;
    bool m_quickResult = false;
    bool m_replayMode = false;
    UIPageBox* m_sideAPager = nullptr;  // children
    UIPageBox* m_sideBPager = nullptr;
    TeamFightRecord m_record;
    bool m_ready = false;
    std::vector<engine::RefPtr<GameTeamFightRole>> m_sideAWaiting, m_sideBWaiting;
    std::array<std::deque<TeamFightOperation>, teamfight::kLanes> m_lanes;
    bool m_over = false;
};
