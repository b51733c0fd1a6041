// What the single and the team battle replays have alike: the record message they keep to read
// again, the background holder, the skip menu with its VIP gate, the close buttons, the chest
// before the result, the loaded effect files, the hidden result panel, and the end-of-battle
// callback. Each replay class keeps its own callback; a layer tells it once, as it leaves the
// screen stack, before the screen beneath comes back.
//
// A battle covered by another full screen only sleeps: it keeps its stage and comes back as it
// was. The stage is taken down when the layer leaves the stack for good, or to be set again for
// a replay or a quick result.
#pragma once

#include <functional>
#include <string>

#include "base/InputMessage.h"
#include "battle/fight/FightEffectFiles.h"
#include "battle/record/FightRecord.h"
#include "common/GameLayer.h"
#include "engine/widgets/MenuItem.h"

class GameBattleLayer : public GameLayer {
public:
    static constexpr int kBackgroundTag = -1980;
    static constexpr int kReportCloseTag = 6666;
    static constexpr int kSkipMenuTag = 9189;
    static constexpr int kResultTag = 110;
    static constexpr int kReportCloseZOrder = 99;
    static constexpr int kSkipZOrder = 100;
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kMissingEffectDelay = 1.0f;
    static constexpr const char* kChestFile = "fight/effects/be_ts_bx.xml";
    static constexpr const char* kChestAnimation = "be_ts_bx";

    // One replay class's end-of-battle callback: the target is held weakly.
    struct EndCallBack {
        engine::WeakRef<engine::Ref> m_callbackTarget;
        std::function<void(char)> m_callbackSelector;
        void set(engine::Ref* target, std::function<void(char)> selector) {
            m_callbackTarget = target;
            m_callbackSelector = target ? std::move(selector) : nullptr;
        }
        bool isSet() const { return m_callbackSelector && m_callbackTarget; }
    };

    ~GameBattleLayer() override;
    // Leaving the stack for good: the callback hears the result first, then the stage goes.
    void cleanup() override;

    FightEffectFiles& effectFiles() { return m_effectFiles; }
    virtual void showResult() = 0;
    virtual void fastShowResult() = 0;
    virtual void replayEvent(engine::Ref* sender, unsigned int controlEvent) = 0;
    // The close buttons: the battle leaves and the screen beneath comes back to life (a dialog
    // under the battle must re-enter the scene too).
    void close();

protected:
    explicit GameBattleLayer(EndCallBack& end) : m_end(end) {}
    // Entering sets the stage (an empty background holder) unless a sleeping battle still has it.
    void onEnter() override;
    void onExit() override;
    // Every child and every loaded effect file; a replay class also frees its model files.
    virtual void takeDown();
    bool hasStage() const;

    // The result byte the callback hears (1 won, 2 lost, other a draw); kept here because the
    // callback may run from this base's destructor.
    void setResultByte(int result) { m_resultByte = result; }
    int resultByte() const { return m_resultByte; }
    void tellEnd();

    // Keeps the message to read again (a replay, a quick result), rewound to its start.
    void keepMessage(InputMessage* message) { m_message = message; }
    engine::RefPtr<InputMessage> rewoundMessage();

    // The background picture "fight/<key>.jpg", scaled to the window, in the holder.
    void placeBackground(const std::string& key);
    // The top-right close button of a stored report, once.
    void addReportClose();
    // The skip menu at the bottom-right corner (raised by `y`), or in replay mode a close button.
    void addSkipOrClose(bool replayMode, float y);
    void replaceSkipWithClose();
    // Whether the player may jump to the result; otherwise the toast says what it takes.
    static bool skipAllowed(bool quickResult);
    // The hidden result panel of this record, as child 110.
    void addResultPanel(const FightResultData& data);
    bool resultShown() const;
    void revealResult();
    // The end of the battle: with an item reward a dark veil and the chest, then the panel;
    // otherwise the panel after a second.
    void runEndSequence(const FightResultData& data, int zOrder);

private:
    engine::Node* makeCloseButton();
    void onSkipItem(engine::MenuItem*) { fastShowResult(); }
    void onCloseButton(engine::Ref*, uint32_t) { close(); }

    EndCallBack& m_end;
    bool m_told = false;
    int m_resultByte = 0;
    engine::RefPtr<InputMessage> m_message;
    FightEffectFiles m_effectFiles;
};
