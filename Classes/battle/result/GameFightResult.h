// The framed panel that ends a battle replay: the result as its title, the versus line, the
// battle event, up to four reward cells, and buttons to close the battle, copy a link to the
// battle report for the chat, and watch the battle again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/record/FightRecord.h"
#include "common/BindWeak.h"
#include "common/GameLayer.h"
#include "ui/UIButtonObject.h"

class GameFightResult : public GameLayer {
public:
    using Selector = std::function<void(engine::Ref*, uint32_t)>;
    static constexpr int kRewardCells = 4;
    static constexpr int kOkTag = 111;

    template <class T>
    static GameFightResult* create(const FightResultData& data, engine::Size size, T* target,
                                   void (T::*selector)(engine::Ref*, uint32_t)) {
        return engine::create<GameFightResult>(data, size, target, bindWeak(target, selector));
    }
    bool init(const FightResultData& data, engine::Size size, engine::Ref* target, Selector selector);
    using GameLayer::init;
    bool isFull() override { return false; }

    // The OK button and the frame's close button.
    virtual void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent);
    void shareButtonEvent(engine::Ref* sender, uint32_t controlEvent);
    // A hidden panel's buttons take no taps.
    void setVisible(bool visible) override;

    // The link that pasted into the chat asks for the stored report.
    std::string reportLink() const;
    const std::string& reportId() const { return m_reportId; }
    int linkKind() const { return m_linkKind; }

private:
    struct Reward {
        std::string icon;
        std::string text;
        engine::Color3B color;
        bool item = false;
    };
    static std::vector<Reward> presentRewards(const FightResultData& data);
    void buildFrame(const std::string& title, float w, float h);
    void buildRewards(const FightResultData& data, float boxTop, float boxHeight, float w);
    void buildButtons(const FightResultData& data, float w, engine::Ref* target, Selector selector);
    UIButtonObject* keep(UIButtonObject* button);

    std::string m_reportId;
    int m_linkKind = 0;
    std::vector<UIButtonObject*> m_buttons;  // children
    UIButtonObject* m_okButton = nullptr;    // child
};
