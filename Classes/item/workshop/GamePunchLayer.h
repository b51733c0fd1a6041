// Punching and inlaying: the equipment with its row of gem holes. Selecting a hole asks the server
// what can be done with it, and the answer sets the mode: punch it open with a material (yuanbao
// make up what is missing), inlay a gem of its colour, or remove the gem it holds. From the inlay
// mode the player may go to buying or composing gems in the workshop.
#pragma once

#include <vector>

#include "common/RequestBook.h"
#include "common/records/EquipMagicDto.h"
#include "item/workshop/WorkshopDialog.h"
#include "item/workshop/WorkshopMessages.h"

class UIPanelColor;
class UIRadio;

class GamePunchLayer : public WorkshopDialog {
public:
    enum HoleMode { kUnknown = 0, kPunchMode = 1, kInlayMode = 2, kRemoveMode = 3 };
    static constexpr int kEntriesPerPage = 6;
    static constexpr int kInfoPanelTag = 1673;
    static constexpr int kInfoTextTag = 1887;
    static constexpr int kHoleMarkTag = 888;

    static GamePunchLayer* create(GameUPgradesLayer* window, EquipDto* equip);
    GamePunchLayer();
    ~GamePunchLayer() override;
    bool init(GameUPgradesLayer* window, EquipDto* equip);

    void onHoleClick(engine::Ref* sender, uint32_t event);
    void onInlayStoneClick(engine::Ref* sender, uint32_t event);
    void onInlayPageChange(engine::Ref* sender, int page);
    void onPunchClick(engine::Ref* sender, uint32_t event);
    void onDoPuchClick(bool yes);
    void onMosaicClick(engine::Ref* sender, uint32_t event);
    void onExciseClick(engine::Ref* sender, uint32_t event);
    void onBuyClick(engine::Ref* sender, uint32_t event);
    void onCompositeClick(engine::Ref* sender, uint32_t event);
    void onMsg(InputMessage* message);

    int holeMode() const { return m_holeMode; }
    int selectedHoleIndex() const { return m_hole; }
    int selectedEntry() const { return m_stone; }
    int entryPage() const { return m_stonePage; }
    const std::vector<InlayStoneDto>& entries() const { return m_stones; }

protected:
    void build() override;

private:
    EquipHoleDto* selectedHole() const;
    InlayStoneDto* selectedStone();
    // The gem inlaid in the selected hole, or null.
    StoneDto* inlaidGem() const;
    void drawEquipment(UIPanelColor* box);
    void drawHoles(UIPanelColor* box, float x);
    void drawEntries(UIPanelColor* box);
    void drawButtons();
    void showInfo(const std::string& text);
    // Yuanbao that make up the material missing for the selected entry.
    int missingPrice();
    // Asks what a hole of the equipment offers.
    void askHoleStones(int holeId);
    void onHoleStones(InputMessage* message);
    // The answer to a punch, an inlay or a removal: the hole as it is now, which names itself.
    void onHoleChanged(InputMessage* message);
    RequestBook<int>* holeActions(int msgId);

    engine::RefPtr<EquipDto> m_equip;
    int m_holeMode = kUnknown;
    int m_hole = -1;
    int m_stone = 0;
    int m_stonePage = 0;
    std::vector<InlayStoneDto> m_stones;
    UIPanelColor* m_infoPanel = nullptr;  // child
    // The hole each offer was asked for: an offer names no hole, and one for a hole the player
    // has left, or a closed dialog's, sets no mode over the hole shown.
    RequestBook<int> m_stonesAsked{msg::kHoleStones};
    // The holes punched, inlaid and cleared, by hole id: the answer is written to its own hole.
    RequestBook<int> m_punchAsked{msg::kPunch, Answers::ByKey};
    RequestBook<int> m_inlayAsked{msg::kInlay, Answers::ByKey};
    RequestBook<int> m_exciseAsked{msg::kExcise, Answers::ByKey};
};
