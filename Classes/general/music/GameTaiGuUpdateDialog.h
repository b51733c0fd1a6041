// The zither-part dialog above the music window: a part's level, essence, attributes now and at
// the next level, and its upgrade. After an upgrade the window below is asked for the zither again.
#pragma once

#include <string_view>

#include "common/RequestBook.h"
#include "general/music/MusicMessages.h"
#include "general/music/MusicUpgradeDialog.h"

class GameTaiGuUpdateDialog : public MusicUpgradeDialog {
public:
    static constexpr float kWidth = 694, kHeight = 518;
    enum Part { kHeadTag = 0, kAttributesTag, kUpgradeTag, kDescriptionTag };

    static GameTaiGuUpdateDialog* create(std::string_view title, const PianoDto& part);
    using GameDialogBase::init;
    bool init(std::string_view title, const PianoDto& part);

    void refreshInformation();
    void requestUpgradeTaiGuYiQin(int id);
    void responeUpgradeTaiGuYiQin(InputMessage* message);
    void updateCallBack(engine::Ref* sender, uint32_t event);

    const PianoDto& piano() const { return m_part; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    PianoDto m_part;
    // This dialog's upgrades in flight: a closed dialog's late upgrade is another record's and
    // never replaces the one shown here.
    RequestBook<int> m_upgrades{msg::kZitherUpgradePart};
};
