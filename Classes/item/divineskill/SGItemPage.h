// One page of divine-skill items: up to twelve icons in a 3 × 4 grid of cells. A tap on an item
// tells the owner which item and where its cell is, and moves the selection frame there; a page
// going out of sight tells the owner with no item, so it can close what it shows for the page.
#pragma once

#include <functional>
#include <vector>

#include "base/BindWeak.h"
#include "base/GamePageLayer.h"
#include "common/records/EquipMagicDto.h"

class SGItemPage : public GamePageLayer {
public:
    static constexpr int kColumns = 3, kRows = 4, kCells = kColumns * kRows;
    using Callback = std::function<void(EquipMagicDto* item, engine::Vec2 cellCentre)>;

    static SGItemPage* create(std::vector<EquipMagicDto> items, engine::Size size);
    bool init(std::vector<EquipMagicDto> items, engine::Size size);

    // Told only while `target` lives.
    template <class T>
    void setTarget(T* target, void (T::*callback)(EquipMagicDto*, engine::Vec2)) {
        m_callback = bindWeak(target, callback);
    }

    std::vector<EquipMagicDto>& items() { return m_items; }
    // The cell of index i (tag i + 1) while the page is drawn.
    engine::Node* cell(int i) const { return getChildByTag(i + 1); }
    bool hasSelection() const { return m_selectMark.get() != nullptr; }

    void onShow() override;
    void onHide() override;
    void GameTouchEnded(engine::Touch* touch) override;

private:
    std::vector<EquipMagicDto> m_items;
    Callback m_callback;
    engine::WeakRef<engine::Node> m_selectMark;
};
