// The camp war's comrades ("等候出战"): the players of the player's own force waiting to fight,
// asked again every two seconds while the list is shown.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "battle/campwar/CampWarMessages.h"
#include "battle/campwar/CampWarPopup.h"
#include "battle/campwar/RowTable.h"

class PlayerListLayer : public CampWarPopup {
public:
    static constexpr int kTableTag = 200;
    static constexpr float kRefresh = 2.0f;

    static PlayerListLayer* create();
    bool init() override;

    void requestPlayerList();
    void responePlayerList(InputMessage* message);
    void createTableView();

    const std::vector<PlayerListDto>& rows() const { return m_rows; }
    engine::TableView* table() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void refresh(float dt);
    void fillRow(engine::TableViewCell* cell, unsigned row, engine::Size size);

    MessageHandlers m_handlers{this};
    engine::RefPtr<RowTable> m_source;
    std::vector<PlayerListDto> m_rows;
};
