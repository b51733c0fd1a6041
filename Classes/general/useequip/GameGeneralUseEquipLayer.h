// The "装备信息" dialog: the bag's equipment that fits one slot of a general, twelve icons a page,
// with a tip comparing the picked piece against what the slot holds; "装备" puts it on.
#pragma once

#include <functional>
#include <vector>

#include "common/GameDialogBase.h"
#include "common/records/GeneralDto.h"
#include "engine/render/Sprite.h"

class InputMessage;

class GameGeneralUseEquipLayer : public GameDialogBase {
public:
    static constexpr int kCellsPerPage = 12, kColumns = 3, kRows = 4;
    static constexpr int kFirstCellTag = 1000, kTipTag = 1982, kPutOnTag = 3000;
    // Puts the item on the general: the screen that opened the dialog sends 510003 and keeps what
    // it asked, for the answer names nothing.
    using PutOn = std::function<void(long long generalId, const EquipDto& picked)>;

    // `slotEquip` is what the slot holds now (null: empty); the reply is the equipment list.
    static GameGeneralUseEquipLayer* create(GeneralDto* general, EquipDto* slotEquip, PutOn putOn,
                                            InputMessage* reply);
    bool init() override { return true; }
    bool initEquip(GeneralDto* general, EquipDto* slotEquip, PutOn putOn, InputMessage* reply);
    bool isFull() override { return false; }

    void onPageChange(engine::Ref* sender, int page);
    void onSelectEquipDto(EquipDto& equip);
    void onTakeOn(engine::Ref* sender, uint32_t event);

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    const std::vector<EquipDto>& candidates() const { return m_candidates; }
    const EquipDto* picked() const { return m_picked; }
    int page() const { return m_page; }

private:
    std::vector<EquipDto> m_candidates;
    EquipDto* m_picked = nullptr;
    engine::RefPtr<engine::Sprite> m_selectFrame;
    long long m_generalId = 0;
    // A copy: the general's worn list may change while the dialog is up.
    std::vector<EquipDto> m_slotEquip;
    PutOn m_putOn;
    int m_page = 1;
};
