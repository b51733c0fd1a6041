// The trial tower's entry ("试炼之塔"): the floor group to start from, the entries left today
// (one more for gold), a pending climb or sweep, and the ways in: the climb ("进入") or the
// sweep ("扫荡").
#pragma once

#include <string>
#include <vector>

#include "base/MessageHandlers.h"
#include "battle/tower/TowerMessages.h"
#include "common/GameDialogBase.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameTTFLabelTextSprite;
class UIButtonObject;
class UIRadio;
class UIRadioGroup;

class GameTowerLayer : public GameDialogBase, public GameTempLayer {
public:
    static constexpr int kContentTag = 9999;
    static constexpr int kRadioTagBase = 1999;  // + group

    static GameTowerLayer* create();
    bool init() override;

    void requestOpenTowerLayer();
    void requestBuyTimes();
    void responeOpenTowerLayer(InputMessage* message);
    void responeBuyTimes(InputMessage* message);
    void upatedList();
    void onSlectModel(engine::Ref* sender, uint32_t event);
    void addNum(engine::Ref* sender, uint32_t event);
    void comingTower(engine::Ref* sender, uint32_t event);
    void sweepTower(engine::Ref* sender, uint32_t event);
    void closeDialogCallBack(engine::Ref* sender, uint32_t event);

    // ---- For tests ----
    int selectedGroup() const { return m_group; }
    UIRadio* radio(int group) const;
    UIButtonObject* enterButton() const { return m_enterBtn; }
    UIButtonObject* sweepButton() const { return m_sweepBtn; }
    GameTTFLabelTextSprite* entriesBox() const { return m_entriesBox; }
    const std::vector<std::string>& lines() const { return m_lines; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void buildLeft(engine::Node* content, engine::Size size);
    void buildRight(engine::Node* content, engine::Size size);
    void setButton(UIButtonObject* button, bool enabled);

    MessageHandlers m_handlers{this};
    // The states this screen asked: a closed entry screen's late state is the server's word of
    // before, and drawn here it would leave its pending climb and its radios behind.
    RequestBook<bool> m_stateAsks{msg::kTowerEntry};
    std::vector<std::string> m_lines;
    int m_group = 1;
    int m_entryPrice = 0;
    engine::RefPtr<UIRadioGroup> m_radios;
    engine::Node* m_lineView = nullptr;  // the scroll view of the information lines
    GameTTFLabelTextSprite* m_entriesBox = nullptr;
    engine::Label* m_pendingLabel = nullptr;
    UIButtonObject* m_enterBtn = nullptr;
    UIButtonObject* m_sweepBtn = nullptr;
    UIButtonObject* m_plusBtn = nullptr;
};
