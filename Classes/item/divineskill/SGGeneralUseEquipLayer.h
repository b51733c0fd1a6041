// The list dialog of the equip tab ("装备信息"): the divine skills that fit a slot, twelve a page,
// the picked one's tip beside the dialog, and "装备" to put it on the tab's general.
#pragma once

#include <vector>

#include "common/GameDialogBase.h"
#include "common/records/GeneralDto.h"

class SGGeneralUseEquipLayer : public GameDialogBase {
public:
    static constexpr int kCells = 12, kColumns = 3, kRows = 4;
    static constexpr int kCellTagBase = 1000;
    static constexpr int kTipTag = 1982;

    // Built from the slot-list reply, read from its current position.
    static SGGeneralUseEquipLayer* create(SGGeneralDto* general, InputMessage* reply);
    bool init(SGGeneralDto* general, InputMessage* reply);
    bool isFull() override { return false; }

    void onPageChange(engine::Ref* sender, int page);
    void onSelectEquipDto(EquipMagicDto& item);
    void onTakeOn(engine::Ref* sender, uint32_t event);

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    int page() const { return m_page; }
    const EquipMagicDto* selectedItem() const { return m_selectedItem; }
    const std::vector<EquipMagicDto>& items() const { return m_items; }

private:
    void drawCells();
    void markCell(int j);
    // Where the page's cell j stands in the list.
    std::size_t itemIndex(int j) const {
        return static_cast<std::size_t>(m_page - 1) * kCells + static_cast<std::size_t>(j);
    }

    std::vector<EquipMagicDto> m_items;
    long long m_generalId = 0;
    int m_page = 1;
    EquipMagicDto* m_selectedItem = nullptr;
    engine::WeakRef<engine::Node> m_selectMark;
};
