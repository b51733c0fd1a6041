// The instrument dialog above the music window: an instrument's level, effects and condition, and
// its upgrade. After an upgrade the window below is asked for its data again.
#pragma once

#include <string_view>

#include "common/RequestBook.h"
#include "general/music/MusicMessages.h"
#include "general/music/MusicUpgradeDialog.h"

class GameMusicUpdateDialog : public MusicUpgradeDialog {
public:
    static constexpr float kWidth = 354, kHeight = 518;
    enum Part { kImageTag = 0, kNameTag, kLevelTag, kDescriptionTag, kEffectTag, kUpgradeTag };

    static GameMusicUpdateDialog* create(std::string_view title, const InstrumentDto& instrument);
    using GameDialogBase::init;
    bool init(std::string_view title, const InstrumentDto& instrument);

    void refreshInformation();
    void requestUpgradeInstrument(int id);
    void responeUpgradeInstrument(InputMessage* message);
    void updateCallBack(engine::Ref* sender, uint32_t event);
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    const InstrumentDto& instrument() const { return m_instrument; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    InstrumentDto m_instrument;
    // This dialog's upgrades in flight: a closed dialog's late upgrade is another record's and
    // never replaces the one shown here.
    RequestBook<int> m_upgrades{msg::kMusicUpgradeInstrument};
};
