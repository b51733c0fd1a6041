// Exploring: explorers sent up a tower to find equipment. The tower shows the explorers the
// player has, floors still covered by their talent plates; the finds can be picked up or sold.
// Exploring costs copper, or gold as well to surely open the next floor's explorer. The server
// decides everything; the window shows what it sends and asks again after every action.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/records/ItemDtos.h"
#include "engine/render/Sprite.h"
#include "ui/UICheckBox.h"

namespace msg {
constexpr int kExploreState = 620001;  // {} -> explorers, free flag, locked floors, finds
constexpr int kExplore = 620002;       // {int32 explorer, bool gold} -> {}
constexpr int kExplorePick = 620003;   // {int32 item} -> {}
constexpr int kExploreSell = 620004;   // {int32 item or -1, bool all} -> {int32 copper}
}  // namespace msg

// One explorer's portrait on the tower with its plate.
class ExploreHeadCell : public engine::Layer {
public:
    static constexpr int kPortraitTag = 1;
    static const std::array<const char*, 8> kPortraits;
    static ExploreHeadCell* create(int explorer) { return engine::create<ExploreHeadCell>(explorer); }
    using engine::Layer::init;
    bool init(int explorer);
    void setPlate(std::string_view text);
    engine::Sprite* portrait() const { return m_portrait; }

private:
    engine::Sprite* m_portrait = nullptr;
    engine::Label* m_plate = nullptr;
};

class GameExploreLayer : public GameDialogBase {
public:
    static constexpr int kExplorers = 8;
    static constexpr int kSlots = 16;
    static constexpr int kFirstPlateTag = 10;
    static constexpr int kSlotTagBase = 200;
    static constexpr int kDetailsTag = 300;

    static GameExploreLayer* create() { return engine::create<GameExploreLayer>(); }
    GameExploreLayer();
    bool init() override;
    ~GameExploreLayer() override;
    bool isFull() override { return true; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;

    ExploreHeadCell* explorer(int k) const;
    engine::Node* plate(int level) const;  // the plate of talent level 5, 10 or 15
    engine::Node* slot(int index) const;
    UICheckBox* goldBox() const { return m_box; }
    int goldToCheck() const { return m_goldToCheck; }

protected:
    void onEnter() override;

private:
    void onState(InputMessage* message);
    void onAction(InputMessage* message);
    void askToExplore(int k);
    void explore(int k);
    void selectGoods(int index, engine::Vec2 at);
    void clearSelection();
    bool goldOfferApplies(int k) const;

    engine::Sprite* m_tower = nullptr;
    engine::Node* m_finds = nullptr;
    UICheckBox* m_box = nullptr;
    engine::Sprite* m_frame = nullptr;
    std::array<int, kExplorers + 1> exploreGoldPrices{};
    std::array<int, kExplorers + 1> exploreCopperPrices{};
    bool m_freeExplore = false;
    int m_lockedFloors = 0;
    int m_selectedExplorer = -1;
    std::vector<MerchandiseDto> m_goods;
    std::optional<std::size_t> m_selectedGoods;
    int m_goldToCheck = 0;
    MessageHandlers m_handlers{this};
};
