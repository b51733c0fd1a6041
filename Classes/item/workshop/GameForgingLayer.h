// Forging: raises an equipment's forge level by one (now and then two) for copper at the rate
// the server sets, or surely for yuanbao, and lowers a forged item again for copper back. The
// dialog stays open and shows the renewed item after every step.
#pragma once

#include "common/RequestBook.h"
#include "item/workshop/WorkshopDialog.h"
#include "item/workshop/WorkshopMessages.h"

class UIButtonObject;
class UICheckBox;
namespace engine {
class LabelAtlas;
}

class GameForgingLayer : public WorkshopDialog {
public:
    static constexpr int kGuideDialogCorner = 33;
    static constexpr int kGuideUpButton = 32;

    static GameForgingLayer* create(EquipDto* equip, Updata& updata, GameUPgradesItem* card);
    GameForgingLayer();
    ~GameForgingLayer() override;
    bool init(EquipDto* equip, Updata& updata, GameUPgradesItem* card);

    void onChangeRate(engine::Ref* sender, uint32_t event);
    void onUpEquip(engine::Ref* sender, uint32_t event);
    void onDownEquip(engine::Ref* sender, uint32_t event);
    void goto_Genius(bool yes);
    void onUpMsg(InputMessage* message);
    void onDownMsg(InputMessage* message);
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    bool sureSuccess() const { return m_sureSuccess; }
    UIButtonObject* upButton() const { return m_upButton; }

protected:
    void onEnter() override;
    void build() override;

private:
    float drawItem();
    float drawUpgrade(float top);
    void drawDowngrade(float top);

    engine::RefPtr<EquipDto> m_equip;
    Updata* m_updata = nullptr;  // the workshop's, kept alive with it
    bool m_sureSuccess = false;
    engine::LabelAtlas* m_rateLabel = nullptr;  // child
    UIButtonObject* m_upButton = nullptr;       // child
    float m_costX = 0;                          // left edge of the cost lines
    // This dialog's steps, by the item they were asked for: a closed dialog's late answer is not
    // the next dialog's, whose item it would take the place of.
    RequestBook<long long> m_upAsks{msg::kForgeUp}, m_downAsks{msg::kForgeDown};
};
