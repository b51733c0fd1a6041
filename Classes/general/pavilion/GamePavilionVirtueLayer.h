// "精英家将", the pavilion's third tab: elite retainers in slots the player opens for gold; an
// elite is claimed ("领取") for copper or given up. It reloads after the recruit hall recruited.
#pragma once

#include "general/pavilion/GamePavilionTabLayer.h"

class GameTTFLabelTextSprite;
namespace engine {
class Label;
}

class GamePavilionVirtueLayer : public GamePavilionTabLayer {
public:
    // `hallRecruited` is the pavilion's flag, set by the recruit hall; it outlives this tab.
    static GamePavilionVirtueLayer* create(engine::Size size, bool* hallRecruited);
    using engine::Layer::init;
    bool init(engine::Size size, bool* hallRecruited);

    virtual void controlPanelCallback(engine::Ref* sender, uint32_t event);
    virtual void controlPanelPageCallback(engine::Ref* sender, int page);
    virtual void controlPanelHeadCallback(engine::Ref* sender, uint32_t event);

    void onMsgGeneralData(InputMessage* message);
    void onMsgGeneralUp(InputMessage* message);
    void onMsgGeneralGiveUp(InputMessage* message);
    void onMsgGeneralOpen(InputMessage* message);
    void drawByData();
    void dialogDoZhaoMuCallback(bool yes) override;
    void dialogDoGiveUpCallback(bool yes) override;
    void dialogDoOpendNewCallback(bool yes);

    const ElitePage& elite() const { return m_elite; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void requestPage(int page);

    Actions m_recruits{msg::kPavilionEliteRecruit};
    Actions m_giveUps{msg::kPavilionGiveUp};
    Actions m_opens{msg::kPavilionOpenSlot};
    bool* m_hallRecruited = nullptr;
    ElitePage m_elite;
    GameTTFLabelTextSprite* m_countBox = nullptr;  // child while in the scene
    engine::Label* m_hint = nullptr;               // child while in the scene
};
