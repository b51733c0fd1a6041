// The force-choice dialog "势力" of the newbie guide: three forces to pick from, each described
// when picked; "确定" hands the pick to the map. It has no close button: a player without a
// force has to choose one.
#pragma once

#include <functional>

#include "common/GameDialogBase.h"
#include "ui/UIRadio.h"

class GameWorldChoiceNactionPanel : public GameDialogBase {
public:
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;
    static constexpr int kFirstRadioTag = 1001;
    static constexpr int kDescriptionTag = 20001;
    static constexpr int kOkTag = 999;

    using Callback = std::function<void(GameWorldChoiceNactionPanel*)>;
    static GameWorldChoiceNactionPanel* create(Callback callback) {
        return engine::create<GameWorldChoiceNactionPanel>(std::move(callback));
    }
    template <class T>
    static GameWorldChoiceNactionPanel* create(T* target, void (T::*selector)(GameWorldChoiceNactionPanel*)) {
        return create(bindWeak(target, selector));
    }

    using GameDialogBase::init;
    bool init(Callback callback);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    UIRadio* forceRadio(int force) const;
    // The text that describes a force ("" for none).
    static std::string_view forceDescription(int force);

    int m_chosenForce = 0;

private:
    void onForce(engine::Ref* sender, uint32_t controlEvent);
    void choose(UIRadio* radio);
    void onOk(engine::Ref* sender, uint32_t controlEvent);

    Callback m_callback;
};
