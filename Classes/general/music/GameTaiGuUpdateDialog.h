// The zither-part dialog above the music window: a part's level, essence, attributes now and at
// the next level, and its upgrade. After an upgrade the window below is asked for the zither again.
#pragma once

#include <string_view>

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "general/music/MusicMessages.h"

class GameTaiGuUpdateDialog : public GameDialogBase {
public:
    static constexpr float kWidth = 694, kHeight = 518;
    static constexpr int kContentTag = 100;
    enum Part { kHeadTag = 0, kAttributesTag, kUpgradeTag, kDescriptionTag };

    static GameTaiGuUpdateDialog* create(std::string_view title, const PianoDto& part);
    using GameDialogBase::init;
    bool init(std::string_view title, const PianoDto& part);
    bool isFull() override { return false; }

    void refreshInformation();
    void requestUpgradeTaiGuYiQin(int id);
    void responeUpgradeTaiGuYiQin(InputMessage* message);
    void updateCallBack(engine::Ref* sender, uint32_t event);

    const PianoDto& piano() const { return m_part; }
    engine::Node* part(int tag) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    MessageHandlers m_handlers{this};
    PianoDto m_part;
};
