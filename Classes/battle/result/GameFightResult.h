// The framed panel that ends a battle replay: the result as its title, the versus line, the
// battle event, up to four reward cells, and buttons to close the battle, copy a link to the
// battle report for the chat, and watch the battle again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/BindWeak.h"
#include "battle/record/FightRecord.h"
#include "common/GameDialogBase.h"
#include "ui/UIButtonObject.h"

class GameFightResult : public GameDialogBase {
public:
    using Selector = std::function<void(engine::Ref*, uint32_t)>;
    static constexpr int kRewardCells = 4;
    static constexpr int kOkTag = 111;

    template <class T>
    static GameFightResult* create(const FightResultData& data, engine::Size size, T* target,
                                   void (T::*selector)(engine::Ref*, uint32_t)) {
        auto* panel = engine::create<GameFightResult>();
        if (panel && !panel->init(data, size, target, bindWeak(target, selector))) return nullptr;
        return panel;
    }
    bool init(const FightResultData& data, engine::Size size, engine::Ref* target, Selector selector);
    using GameDialogBase::init;
    bool isFull() override { return false; }

    // The OK button and the frame's close button. Only OK shares, and only while the
    // publisher's share of a won battle is pending; otherwise both close the battle.
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void shareButtonEvent(engine::Ref* sender, uint32_t controlEvent);

    // The link that pasted into the chat asks for the stored report.
    std::string reportLink() const;
    const std::string& reportId() const { return m_reportId; }
    int linkKind() const { return m_linkKind; }
    UIButtonObject* okButton() const { return m_okButton; }

private:
    struct Reward {
        std::string icon;
        std::string text;
        engine::Color3B color;
        bool item = false;
    };
    static std::vector<Reward> presentRewards(const FightResultData& data);
    void buildRewards(const FightResultData& data, float boxTop, float boxHeight, float w);
    void buildButtons(const FightResultData& data, float w, engine::Ref* target, Selector selector);

    std::string m_reportId;
    int m_linkKind = 0;
    UIButtonObject* m_okButton = nullptr;  // child
};
