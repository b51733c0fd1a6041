// The donation dialog "捐赠": three amounts of copper for prestige, and a paid doubling of what
// a donation brings. "确定" checks the copper of the chosen option and hands the choice to the
// map, which sends it.
#pragma once

#include <array>
#include <functional>

#include "common/GameDialogBase.h"
#include "ui/UICheckBox.h"
#include "ui/UIRadio.h"
#include "world/worldmap/AreaDto.h"

class GameWorldDonatePanel : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;
    static constexpr int kDoubleTag = 401;
    static constexpr int kOkTag = 999;
    static constexpr engine::Color3B kTooDearColor{255, 0, 0};

    using Callback = std::function<void(GameWorldDonatePanel*)>;
    static GameWorldDonatePanel* create(const DonateValues& values, Callback callback) {
        return engine::create<GameWorldDonatePanel>(values, std::move(callback));
    }
    template <class T>
    static GameWorldDonatePanel* create(const DonateValues& values, T* target,
                                        void (T::*selector)(GameWorldDonatePanel*)) {
        return create(values, bindWeak(target, selector));
    }

    using GameDialogBase::init;
    bool init(const DonateValues& values, Callback callback);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    // Tag of option n's radio (n = 1..3) and of its cost text.
    static int radioTag(int option) { return option * 100 + 1; }
    static int costTag(int option) { return option * 100 + 2; }
    int cost(int option) const { return m_donateValues[static_cast<std::size_t>(option - 1) * 2]; }
    int prestige(int option) const { return m_donateValues[static_cast<std::size_t>(option - 1) * 2 + 1]; }

    DonateValues m_donateValues{};
    int m_selectedOption = 1;
    int m_doubled = 0;
    int m_doubleGoldCost = 0;

private:
    void addOption(int option);
    void onOption(engine::Ref* sender, uint32_t controlEvent);
    void onDouble(engine::Ref* sender, uint32_t controlEvent);
    void onOk(engine::Ref* sender, uint32_t controlEvent);
    void redrawTexts();

    Callback m_callback;
    engine::RefPtr<UIRadioGroup> m_options;
};
