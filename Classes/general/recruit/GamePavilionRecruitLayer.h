// "招贤馆", the pavilion's fourth tab: up to four retainers offered by the server. The player
// refreshes the offer (free once a period, or for gold), recruits an offered retainer for copper
// and opens further slots for gold. An offer holding a four-star or high-quality retainer makes
// the next refresh ask first.
#pragma once

#include <string>

#include "general/pavilion/GamePavilionTabLayer.h"

class GameTTFLabelTextSprite;
class UIButtonObject;
namespace engine {
class Label;
}

class GamePavilionRecruitLayer : public GamePavilionTabLayer {
public:
    static constexpr int kPanelTag = 666;
    static constexpr int kFreeTag = 2000, kPlatinumTag = 2002, kSupremeTag = 2003;
    static constexpr int kNoticeTag = 2100;
    static constexpr int kGuideSupremeAnchor = 243;
    static constexpr int kGuideStep = 25;

    // `hallRecruited` is the pavilion's flag that tells the elite tab to reload.
    static GamePavilionRecruitLayer* create(engine::Size size, bool* hallRecruited);
    using engine::Layer::init;
    bool init(engine::Size size, bool* hallRecruited);

    virtual void controlPanelCallback(engine::Ref* sender, uint32_t event);
    virtual void controlFreeRefreshCallback(engine::Ref* sender, uint32_t event);
    virtual void controlPanelHeadCallback(engine::Ref* sender, uint32_t event);

    void requestPostData();
    void requestRefreshPost(int tag);
    void updateTimeCd();
    void freeCDTimeOverCallback();
    void drawByData();
    void drawPanelList();
    void dialogDoRefreshCallback(bool yes);
    void dialogDoZhaoMuCallback(bool yes) override;
    void dialogDoOpendNewCallback(bool yes);

    void onMsgGeneralData(InputMessage* message);
    void onMsgGeneralOpen(InputMessage* message);
    void onMsgGeneralRefresh(InputMessage* message);
    void onMsgGeneralUp(InputMessage* message);

    const RecruitOffer& offer() const { return m_offer; }
    bool inFlight() const { return m_inFlight; }
    bool asksFirst() const { return m_askFirst; }
    const std::string& confirmText() const { return m_confirmText; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildLayout();
    UIButtonObject* addRefreshButton(engine::Node* panel, const char* caption, int tag, float y);

    bool* m_hallRecruited = nullptr;
    RecruitOffer m_offer;
    long long m_receivedAt = 0;  // millisecondNow() when the offer arrived
    bool m_inFlight = false;
    Actions m_recruits{msg::kPavilionRecruit};
    Actions m_opens{msg::kPavilionOpenSlot};
    Actions m_refreshes{msg::kRecruitHallRefresh};
    bool m_askFirst = false;
    std::string m_confirmText;
    int m_refreshTag = 0;
    // Children while in the scene.
    UIButtonObject* m_freeButton = nullptr;
    UIButtonObject* m_supremeButton = nullptr;
    engine::Label* m_supremeCost = nullptr;
    engine::Label* m_platinumCost = nullptr;
    GameTTFLabelTextSprite* m_countBox = nullptr;
    engine::Label* m_hint = nullptr;
};
