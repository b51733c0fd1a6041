// The generals window's details tab (人物): the column of general seats, and for the chosen
// general a portrait amid nine equipment slots, the general's numbers, and the actions dismiss,
// reincarnate, marrow washing and rebirth. Slots list the equipment that fits, or offer to view,
// change or take off what is worn.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/MessageHandlers.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/RequestBook.h"
#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"
#include "general/generals/GeneralMessages.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace engine
class GameLayer;
class UIPopMenuLayer;

// One equipment slot of the details page.
struct EquipSlot {
    const char* picture;
    engine::Vec2 offset;  // from the portrait's centre
    int itemType;         // kDivineSlot: the divine-skill window
    int openLevel;        // the label shows while the level is below it (0: always open)
};
constexpr int kDivineSlot = -2;
constexpr std::array<EquipSlot, 9> kEquipSlots{{
    {"ui/1_115.png", {150, 50}, 1, 0},
    {"ui/1_109.png", {-150, 50}, 2, 0},
    {"ui/1_113.png", {150, -50}, 3, 8},
    {"ui/1_111.png", {-150, -50}, 4, 17},
    {"ui/1_112.png", {-50, 150}, 5, 12},
    {"ui/1_110.png", {50, -150}, 6, 21},
    {"ui/1_108.png", {50, 150}, 7, 29},
    {"ui/1_114.png", {-50, -150}, 10, 0},
    {"ui/1_200.png", {150, -150}, kDivineSlot, 0},
}};

// A put-on or take-off on its way: the reply names nothing, so the request remembers whom it was
// for and applies to that general whichever is selected when it arrives.
struct EquipChange {
    long long generalId = 0;
    std::vector<EquipDto> chosen;  // at most one: the item put on
    long long removedUid = 0;      // the item it replaces or that is taken off; 0 for none

    bool operator==(const EquipChange& other) const {
        auto chosenUid = [](const EquipChange& c) { return c.chosen.empty() ? 0 : c.chosen.front().m_uid; };
        return generalId == other.generalId && removedUid == other.removedUid &&
               chosenUid(*this) == chosenUid(other);
    }
};

class GameGeneralPersonLayer : public engine::Layer {
public:
    static constexpr int kSeatViewTag = 10086;
    static constexpr int kIconTag = 877, kOpenLevelTag = 876;
    static constexpr int kNameTag = 991, kLevelTag = 992, kStarsTag = 993, kPowerTag = 994;
    static constexpr int kRebirthTag = 995, kDeployedTag = 996;
    static constexpr int kHpTag = 985, kHeartTag = 986, kAptitudeTag = 987, kJobTag = 988, kSkillTag = 989;
    static constexpr int kPopMenuZ = 999;

    // Set when a general is dismissed: the training tab reloads on its next showing.
    static bool m_isDismissGeneral;

    static GameGeneralPersonLayer* create(engine::Size size);
    bool init(engine::Size size);
    ~GameGeneralPersonLayer() override;

    void updateGeneraList(int reserved, int seatCount, int nextSeatPrestige, std::vector<GeneralDto>* list);
    void onGeneralClick(engine::Ref* sender, uint32_t event);
    void onJIJIANGinfoMsg(InputMessage* message);
    void rePaintGeneralInfo(GeneralDto& general);

    void onItemClick(engine::MenuItem* sender);
    void onLookClick(engine::MenuItem* sender);
    void onChangeClick(engine::MenuItem* sender);
    void onTakeoffClick(engine::MenuItem* sender);
    void onEquipMsg(InputMessage* message);
    // The put-on dialog sends 510003 for the picked item and tells the page here.
    void putOn(long long generalId, const EquipDto& picked);

    void buttonGeneralDismiss(engine::Ref* sender, uint32_t event);
    void dialogGeneralDismiss(bool ok);
    void buttonGeneralReincarnation(engine::Ref* sender, uint32_t event);
    void dialogGeneralReincarnation(bool ok);
    void buttonGeneralWashMarrow(engine::Ref* sender, uint32_t event);
    void buttonGeneralRebirth(engine::Ref* sender, uint32_t event);
    void onZLHelp(engine::Ref* sender, uint32_t event);
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);

    void onDismissMsg(InputMessage* message);
    void onReincarnationMsg(InputMessage* message);

    // The chosen general's entry in the window's list and the piece in the slot last tapped,
    // looked up by id each time: a new list or record replaces the entries.
    GeneralDto* currentGeneral() const;
    EquipDto* slotEquip() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildLayout();
    void buildSeatColumn();
    void addNumberRows();
    void addButtons();
    void selectGeneral(GeneralDto& general);
    void paintSlots(const GeneralDto& general);
    void paintStars(int starValue);
    engine::MenuItemImage* slotItemOfType(int itemType) const;
    int slotIndexOf(engine::MenuItem* item) const;
    // Slot `index` becomes the one acted on: its worn item is remembered and the frame marks it.
    void markSlot(int index);
    // Asks the equipment that fits the marked slot of the general shown.
    void askFittingEquips(int itemType, bool locked);
    GeneralDto* findGeneral(long long id) const;
    // Shows a layer pushed above the window (the put-on dialog, the marrow and rebirth screens).
    void push(GameLayer* layer);
    void closeTip();

    MessageHandlers m_lifeHandlers{this};   // dismiss and reincarnation: the page's whole life
    MessageHandlers m_shownHandlers{this};  // equipment: while the page is shown
    engine::Size m_size;
    engine::Vec2 m_centre;

    int m_reserved510001 = -1;
    int m_seatCount = -1;
    int m_nextSeatPrestige = -1;
    std::vector<GeneralDto>* m_generalList = nullptr;
    std::optional<long long> m_currentGeneralId;

    engine::MenuItemImage* m_portrait = nullptr;
    std::array<engine::MenuItemImage*, kEquipSlots.size()> m_slots{};
    engine::Sprite* m_selectFrame = nullptr;
    int m_markedSlot = -1;  // the slot the frame marks, kept while the page is out of the scene
    engine::WeakRef<GameDetailsInfoLayer> m_tip;
    engine::WeakRef<UIPopMenuLayer> m_popMenu;
    engine::MenuItemImage* m_menuSlot = nullptr;  // the slot the pop menu was opened on
    std::optional<long long> m_slotEquipUid;      // none: the slot is empty
    int m_slotType = 0;                           // the item type of the slot last tapped
    // Each put-on and take-off in flight, in the order sent: a second change sent before the
    // first one's answer never takes that answer, so neither general's gear is left unchanged.
    RequestBook<EquipChange> m_putOns{msg::kGeneralPutOn};
    RequestBook<EquipChange> m_takeOffs{msg::kGeneralTakeOff};
    // The slot (by item type) each list of fitting equipment was asked for: one that comes once
    // the player is on another general or slot opens no dialog over it.
    RequestBook<SlotAsked> m_equipsAsked{msg::kGeneralEquips};
};
