// The "装备" tab: one general with the five divine-skill slots around the portrait, the general's
// attributes below, and the player's generals in a column at the right. An empty slot lists the
// divine skills that fit it; a filled one offers to look at, change or take off what it holds.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/MessageHandlers.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/RequestBook.h"
#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"
#include "item/divineskill/DivineMessages.h"

class GeneralNode;
class UIButtonObject;
class UIPanelColor;
class UIPopMenuLayer;
namespace engine {
class MenuItem;
}

class SGEquipLayer : public engine::Layer {
public:
    static constexpr int kSlots = 5;
    static constexpr int kColumnTag = 10086;
    static constexpr int kNameTag = 991, kLevelTag = 992, kStarsTag = 993;
    static constexpr int kIconTag = 877, kLockTag = 876, kPortraitTag = 878;
    static constexpr int kPopMenuTag = 999;
    static constexpr int kMaxPlaces = 100;

    static SGEquipLayer* create(engine::Size size);
    bool init(engine::Size size);

    static void requestSGGeneralInfo(long long playerId, long long generalId);
    static void requestSGItemListWithType(int slot);
    void updateGeneraList(int first, int places, int prestige, const std::vector<GeneralDto>& generals);
    void rePaintGeneralInfo(const SGGeneralDto& general);

    void responeSGGeneralInfo(InputMessage* message);
    void responeSGItemListWithType(InputMessage* message);
    void onEquipMsg(InputMessage* message);
    void onGeneralClick(engine::Ref* sender, uint32_t event);
    void onItemClick(engine::Ref* sender, uint32_t event);
    void onLookClick(engine::MenuItem* item);
    void onChangeClick(engine::MenuItem* item);
    void onTakeoffClick(engine::MenuItem* item);
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);

    // ---- For tests ----
    const SGGeneralDto& generalInfo() const { return m_generalInfo; }
    UIButtonObject* slotButton(int slot) const;
    UIButtonObject* portraitButton() const { return m_portraitButton; }
    int selectedGeneral() const { return m_selectedGeneral; }
    const EquipMagicDto* equippedItem() const { return m_equippedItem; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Vec2 portraitCentre() const;
    void drawAttributeBox();
    void drawColumnCells(engine::Node* content, float height);
    void closePopMenu();
    GeneralDto* selectedGeneralDto();
    // The instance worn in a slot of the general shown, if any.
    std::optional<long long> wornIn(int slot) const;
    void askGeneral(long long generalId);
    // Asks the divine skills that fit a slot of the general shown.
    void askOffer(int slot);

    MessageHandlers m_handlers{this};
    UIButtonObject* m_portraitButton = nullptr;               // child
    std::array<UIButtonObject*, kSlots + 1> m_slotButtons{};  // 1 to 5, children
    int m_generalCount = 0;
    int m_nextPlacePrestige = 0;
    std::vector<GeneralDto> m_generals;
    UIPanelColor* m_attributeBox = nullptr;  // child
    // Kept across tab switches, as a place in the column, so the tab comes back to the same general.
    int m_selectedGeneral = -1;
    SGGeneralDto m_generalInfo;
    EquipMagicDto* m_equippedItem = nullptr;  // in m_generalInfo
    engine::WeakRef<engine::Node> m_selectMark;
    int m_markedSlot = 0;  // the slot the mark stands on; 0: none
    // The slot each offer was asked for: one that comes once the player is on another general or
    // slot opens no dialog over it.
    RequestBook<SlotAsked> m_offerAsks{msg::kDivineOffer};
    // The general each load was asked for: one that comes once another general is picked is not
    // drawn over him.
    RequestBook<long long> m_generalAsks{msg::kDivineGeneral};
    engine::WeakRef<GameDetailsInfoLayer> m_tipLayer;
    // The slot button the pop-up menu was last opened for.
    engine::WeakRef<engine::Node> m_Node;
};
