// Tempering: rolls a new temper bonus on an equipment's main attribute for crystals and, by the
// chosen mode, yuanbao. A roll the server grants waits as "新属性" until the player keeps the old
// bonus or takes the new one; each roll starts a cool-down that yuanbao can clear. A tempered item
// can also be degenerated for crystals back.
#pragma once

#include "common/CoolDown.h"
#include "common/RequestBook.h"
#include "item/workshop/WorkshopDialog.h"
#include "item/workshop/WorkshopMessages.h"

class UIButtonObject;
namespace engine {
class LabelAtlas;
}

class GameGrownupLayer : public WorkshopDialog {
public:
    static constexpr int kKeepTag = 10, kReplaceTag = 11;

    static GameGrownupLayer* create(EquipDto* equip, GrownUp& grownUp, GameUPgradesItem* card);
    GameGrownupLayer();
    ~GameGrownupLayer() override;
    bool init(EquipDto* equip, GrownUp& grownUp, GameUPgradesItem* card);

    void onChangeTheProbability(engine::Ref* sender, uint32_t event);
    void onHalved(engine::Ref* sender, uint32_t event);
    void onSlectModel(engine::Ref* sender, uint32_t event);
    void onGrownup(engine::Ref* sender, uint32_t event);
    void onConfirm(engine::Ref* sender, uint32_t event);
    void onDegeneration(engine::Ref* sender, uint32_t event);
    void onClearCD(engine::Ref* sender, uint32_t event);
    void requestClearCD(bool yes);
    void onTimeOver();
    void onMsg(InputMessage* message);

    // The chosen temper mode, or null (no modes, or the list was renewed without it).
    const CuiModelDto* mode() const;
    bool sureSuccess() const { return m_sureSuccess; }
    bool halve() const { return m_halve; }
    int clearCdPrice() const { return m_clearCdPrice; }

protected:
    void build() override;

private:
    // Whether the answer now arriving is of a step this dialog asked.
    bool asked(int msgId);
    bool pending() const { return m_equip->pendingTemper() >= 0; }
    std::string bonusText(int bonus) const;
    float drawTop();
    void drawChances(float top, float width);
    void drawModes(float top, float x, float width, float height);
    void drawButtons();

    engine::RefPtr<EquipDto> m_equip;
    GrownUp* m_grownUp = nullptr;  // the workshop's, kept alive with it
    CoolDown m_clear{this, CoolDown::kQueueClear};
    int m_clearCdPrice = 0;
    // This dialog's steps, by the item they were asked for: a closed dialog's late answer is not
    // the next dialog's, whose item it would take the place of.
    RequestBook<long long> m_temperAsks{msg::kTemper}, m_chooseAsks{msg::kTemperChoose},
        m_degenerateAsks{msg::kTemperDegenerate};
    engine::LabelAtlas* m_rateLabel = nullptr;  // child
    bool m_sureSuccess = false;
    bool m_halve = false;
    // An index into the modes: they are the workshop's and a new list may replace them.
    int m_mode = -1;
};
