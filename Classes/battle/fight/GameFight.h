// The replay of one battle the server computed: background, both sides' headers and formations,
// eighteen combatants at their slots, then the operations one after another (an attack or skill,
// then the hurt in which the state changes show), and at the end the result panel. The player
// may skip to the result, close the replay, or watch it again.
#pragma once

#include <array>
#include <deque>
#include <functional>

#include "base/InputMessage.h"
#include "battle/fight/GameBattleLayer.h"
#include "battle/record/FightRecord.h"
#include "battle/role/FightRole.h"
#include "common/BindWeak.h"

class GameFight : public GameBattleLayer {
public:
    // Children of the layer.
    static constexpr int kSideATagBase = 10;
    static constexpr int kSideBTagBase = 20;
    static constexpr int kRoleZOrder = 2;
    static constexpr int kHeaderZOrder = 8;

    GameFight() : GameBattleLayer(s_endCallBack) {}
    static GameFight* create();
    bool init() override;

    // Asks the server for a battle; the answer arrives as the battle push.
    static void callFight(int id, bool flag);
    // The end-of-battle callback, told the result byte when a battle layer is destroyed; a null
    // target removes it.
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

    // Reads the battle record from the message's read position and lays the battle out.
    void onFightInitMsg(InputMessage* message, bool isReport);
    void start();
    void play();
    void onFlyEffect();
    void onHurtEffect();
    void showResult() override;
    void fastShowResult() override;
    void replayEvent(engine::Ref* sender, unsigned int controlEvent) override;
    // The combatant of a side code and 0-based slot, or null for a slot outside the side.
    FightRole* roleAt(int side, int slot) const;
    const FightRecord& record() const { return m_record; }
    std::size_t operationsLeft() const { return m_operations.size(); }
    int result() const { return m_record.m_result; }
    bool isReady() const { return m_ready; }
    bool quickResultAllowed() const { return m_quickResult; }
    // Design positions of the slots (960 x 640), 0-based.
    static engine::Vec2 slotPosition(bool sideA, int slot);

protected:
    void takeDown() override;

private:
    static void setCallBackFunction(engine::Ref* target, std::function<void(char)> callback);
    static EndCallBack s_endCallBack;
    void fillSide(const FightSide& side, bool sideA);
    void layOutHeaders(engine::Size win);
    void layOutFormations(float sx, float sy);
    void continueAfter(float seconds);
    void endOfBattle();
    bool playOperation();
    void applyStatesAtOnce();
    void playAttack(FightRole* actor);
    void showCaption(FightRole* actor);
    // The animated sprite of an effect, mirrored for side code 2, scaled 2; or null.
    engine::Sprite* effectSprite(std::string_view name) const;
    void hurtOnHost();
    void hurtEachEntry();
    void applyHpSums();

    bool m_isReport = false;
    bool m_noAutoPlay = false;
    bool m_quickResult = false;
    bool m_replayMode = false;
    bool m_ready = false;
    FightRecord m_record;
    std::array<engine::RefPtr<FightRole>, fight::kSlots> m_sideA, m_sideB;
    std::deque<FightOperation> m_operations;

    // The operation being played, its actor and its target.
    FightOperation m_current;
    engine::WeakRef<FightRole> m_actor, m_target;
};
