// The merchant tab of the caravan window: the five merchants who travel with the player's
// caravans and four extra columns, opened for gold one after the other; a merchant's portrait
// tells who he is and what he does for the caravan.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/records/CaravanRecords.h"
#include "engine/scene/Layer.h"
#include "world/caravan/CaravanMessages.h"

class UIButtonObject;

class GameTradespeopleLayer : public engine::Layer {
public:
    static constexpr int kMerchantCells = 5;
    static constexpr int kColumns = 4;
    static constexpr int kCellTagBase = 100;
    // The "开启" buttons carry their column 1..4 as tag.
    static constexpr int kPortraitMenuTag = 10;
    static constexpr const char* kColumnQuestion = "您确定花费<font color='#%X'>%d元宝</font>开启新的一列?";
    static constexpr const char* kDetailsText =
        "<font color='#00FF00'>名称:</font>%s\n<font color='#00FF00'>称号:</font>%s\n"
        "<font color='#00FF00'>技能:</font>%s\n<font color='#00FF00'>效果:</font>%s";

    static GameTradespeopleLayer* create(engine::Size size) {
        return engine::create<GameTradespeopleLayer>(size);
    }
    using engine::Layer::init;
    bool init(engine::Size size) { return initLayer(size); }
    virtual bool initLayer(engine::Size size);

    virtual void onMsg(InputMessage* message);

    const std::vector<CaravanNpcDto>& merchants() const { return m_merchants; }
    const std::string& columnFlags() const { return m_columnFlags; }
    bool loaded() const { return m_loaded; }
    // Cell 0..8, top left first.
    engine::Node* cell(int index) const;
    // The "开启" button of an extra column 1..4, while it is closed.
    UIButtonObject* openButton(int column) const;

    // A tap on a "开启" button, told its tag.
    void openColumn(int column);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void draw();
    engine::Node* addCell(int index);
    void drawMerchant(engine::Node* cell, int index);
    void drawColumn(engine::Node* cell, int column, const std::array<bool, kColumns>& open);
    void showMerchant(engine::Ref* sender);

    std::vector<CaravanNpcDto> m_merchants;
    std::string m_columnFlags;
    int m_columnPrice = 0;
    int m_pendingColumn = 0;
    bool m_loaded = false;
    MessageHandlers m_handlers{this};
    CoolDown m_open{static_cast<engine::Ref*>(this), {0, msg::kOpenColumn}};
};
