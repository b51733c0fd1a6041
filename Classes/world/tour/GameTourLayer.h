// Travel: the player picks one of three offered places and travels there for a random reward,
// paying energy or using one of the day's free travels. Travelling through places in certain
// orders gives extra equipment; the known orders are listed on the left. The server decides
// everything: every action ends in a fresh state, which the window draws.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "engine/render/Sprite.h"
#include "world/tour/TourMessages.h"

namespace engine {
class Label;
}  // namespace engine

class GameTourLayer : public GameDialogBase {
public:
    static constexpr int kStripes = 13;
    static constexpr int kFirstCombinationStripe = 2;
    static constexpr int kOfferedCells = 3;
    static constexpr int kTouredCells = 5;
    static constexpr int kCellPictureTag = 1;
    static constexpr int kDescriptionFrameTag = 10;
    // The reward dialog's pictures: the first one drawn, and the item beside a resource.
    static constexpr int kIconTag = 1;
    static constexpr int kItemIconTag = 2;

    // An item reward, as the reward dialog draws it.
    struct RewardBase {
        std::string icon;
        std::string name;
        int quality = 0;
    };
    // A resource reward (yuanbao, copper ...): its name, its picture and the amount.
    struct UnvaluedBase {
        std::string name;
        std::string picture;
        int amount = 0;
    };

    static GameTourLayer* create() { return engine::create<GameTourLayer>(); }
    GameTourLayer();
    bool init() override;
    bool isFull() override { return true; }

    // The picture key of a place ("" for an id outside the table) and its one-sentence
    // description ("" for the last place and for ids outside the table).
    static std::string getTourImageFromId(int placeId);
    static std::string getTourInfoFromId(int placeId);

    void requestOpenTourLayer();
    void requestTour(int placeId);
    void requestTourRefresh();

    void refreshBtnEvent(engine::Ref* sender, uint32_t controlEvent);
    void tourIntroBtnEvent(engine::Ref* sender, uint32_t controlEvent);
    void tourBtnEvent(engine::Ref* sender, uint32_t controlEvent);

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // ---- For tests ----
    engine::Node* leftBox() const { return m_leftBox; }
    engine::Node* offeredCell(int i) const;
    engine::Node* touredCell(int i) const;
    engine::Node* selectMark() const { return m_selectMark; }
    int selectedPlace() const { return m_selectedPlace; }
    const std::vector<RewardBase>& rewards() const { return m_rewards; }
    const std::vector<UnvaluedBase>& resources() const { return m_resources; }

protected:
    void onEnter() override;

private:
    void drawLeftPanel();
    void drawRightPanelUp();
    void drawRightPanelDown();
    void drawCombinations(const std::vector<TourCombination>& combinations);
    void loadImageFromTourId(const std::vector<int>& placeIds);
    void loadImageFromTouredString(const std::vector<std::string>& pictures);
    void showCost(int index);
    void selectPlace(int index);
    void rewardLayer();
    void handleUnvaluedData(int gold, int copper, int energy, int cultivation, int snowLotus);

    void responeOpneTour(InputMessage* message);
    void responeTourRefresh(InputMessage* message);
    void responeTour(InputMessage* message);

    engine::Node* m_leftBox = nullptr;
    engine::Node* m_placesBox = nullptr;
    engine::Node* m_touredBox = nullptr;
    std::vector<int> m_placeIds;
    std::vector<std::string> m_energyCosts;
    int m_freeTours = 0;
    int m_refreshCost = 0;
    int m_selectedPlace = 0;
    int m_selectedIndex = 0;
    engine::Sprite* m_selectMark = nullptr;
    engine::Label* m_freeCountLabel = nullptr;
    engine::Label* m_refreshCostLabel = nullptr;
    engine::Label* m_costLabel = nullptr;
    engine::Label* m_descriptionLabel = nullptr;
    std::vector<RewardBase> m_rewards;
    std::vector<UnvaluedBase> m_resources;
    // The place of each journey asked: a late reward is shown only by the window that asked for it.
    RequestBook<int> m_journeys{msg::kTourTravel};
    MessageHandlers m_handlers{this};
};
