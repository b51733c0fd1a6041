// The generals window's acupoints tab (穴位): for the general chosen in a drop-down, seven
// acupoints on the body diagram, the chosen one's effects and needs (true qi, an item, a level
// sum), and its upgrade, which succeeds by chance unless certain success is bought.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "base/TextEvent.h"
#include "common/MissedAnswers.h"
#include "common/RequestBook.h"
#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"
#include "general/acupoint/AcupointMessages.h"
#include "general/common/BodyDiagram.h"

class GameGeneralAcupointLayer : public engine::Layer, public GameLabelTTFEventCallBack {
public:
    static constexpr int kBodyTag = bodydiagram::kBodyTag, kInfoTag = 100001, kEventTag = 100002,
                         kQiTag = 100003;
    static constexpr int kRateTag = 100004;
    static constexpr int kPointCount = 7;
    // Why an upgrade is not possible, summed.
    static constexpr int kQiShort = 1, kItemMissing = 2, kLevelSumShort = 4;

    static GameGeneralAcupointLayer* create(engine::Size size, std::vector<GeneralDto>& generals);
    bool init(engine::Size size, std::vector<GeneralDto>* generals);

    virtual void onMsg(InputMessage* message);
    void onEvenCallBack(TextEvent& event) override;
    void postAcipointDataBy(long long generalId);
    void menuSelectChangeCallback(engine::Ref* option);
    void radioSelectCallback(engine::Ref* sender, uint32_t event);
    void buttonCheckedCallback(engine::Ref* sender, uint32_t event);
    void buttonAcupointCallback(engine::Ref* sender, uint32_t event);
    void upAcupointCallback(bool ok);
    void buttonIntorCloseCallback(engine::Ref* sender, uint32_t event);

    void drawAcupointByCacheData();
    void drawAcupointListPanel();
    void drawAcupointInfoPanel(const AcupointDto& acupoint);
    void drawAcupointEventPanel();
    void resetMagicLabel(engine::Node* node);

    long long selectedGeneralId() const { return m_selectedGeneralId; }
    int selectedAcupoint() const { return m_selectedAcupoint; }
    bool perfect() const { return m_perfect; }
    int failMask() const { return m_failMask; }
    bool canUpgrade() const { return m_canUpgrade; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void sendUpgrade();

    MessageHandlers m_handlers{this};
    LinkKeys m_links{this};
    std::vector<GeneralDto>* m_generalList = nullptr;
    engine::Size m_size;
    long long m_loadedGeneralId = 0;
    int m_trueQi = 0;
    int m_perfectCost = 0;
    int m_successRate = 0;
    int m_rateTrend = 0;
    int m_unused = 0;
    std::vector<AcupointDto> m_acupoints;
    long long m_selectedGeneralId = 0;
    std::string m_selectedGeneralName = "未知";
    int m_selectedAcupoint = 0;
    bool m_perfect = false;
    bool m_canUpgrade = false;
    int m_failMask = 0;
    SimplePropDto m_item;
    int m_lastPerfectCost = 0;
    // Each upgrade with what it was asked at, for the toast of its answer.
    struct UpgradeAsk {
        long long generalId = 0;
        int acupointId = 0;
        bool perfect = false;
        int cost = 0;
        bool operator==(const UpgradeAsk&) const = default;
    };
    RequestBook<UpgradeAsk> m_upgrades{msg::kAcupointUpgrade};
    // An upgrade still on its way when the player switches tab is answered to nobody: the page
    // then asks for the general's acupoints again.
    MissedAnswers m_missed;
    bool m_dataLoaded = false;
};
