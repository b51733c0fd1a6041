// The equipment workshop: buying, forging, punching and inlaying, composing gems, tempering and
// decomposing, one type at a time. The type radios on the right pick the type, the tab column the
// equipment slot or gem colour, and the middle shows a paged grid of cards. The server sends the
// cards a page at a time with the figures the forging, tempering and decomposing dialogs need;
// the window keeps them and hands them to the dialog a card's button opens.
#pragma once

#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"
#include "common/GamePageView.h"
#include "common/RequestBook.h"
#include "item/workshop/WorkshopMessages.h"

class GameUPgradesItem;
class UPgradesPageLayer;
class UIRadio;

class GameUPgradesLayer : public GameDialogBaseLayer {
public:
    static constexpr int kTypeGroup = 3;
    static constexpr int kPageViewZ = 3;
    static constexpr int kMaxPages = 200;

    static GameUPgradesLayer* create();
    bool init() override;
    ~GameUPgradesLayer() override;

    // Before the window is in the scene it only remembers the type and sub-tab; afterwards it
    // switches to the type (its first sub-tab when the type changes) and changes nothing more
    // when the type is shown already.
    void setShowTypeAndMenuIndex(int showType, int menuIndex);
    void onTypeChange(engine::Ref* sender, uint32_t event);
    // Rebuilds the sub-tabs of the type shown and selects the stored sub-tab.
    void initList();
    void showPanel(int index) override;

    // Asks for a page of the list shown; without a page, the page in view again.
    void callGetList(int page);
    void callGetList();
    // The list requests of each type, for a sub-tab's codes, from `first`, a page's worth.
    void callGetStoreList(int kind, int type, int first);
    void callGetForgingList(int type, int first);
    void callGetPunchList(int type, int first);
    void callGetCompositeList(int colour, int first);
    void callGetGrownUpList(int type, int first);
    void callGetDecomposition(int type, int first);

    // A card's button.
    void onItemOperation(GameUPgradesItem* card, GameItem* record, ItemShowType type);
    void onMsg(InputMessage* message);

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    bool onTouchBegan(engine::Touch*) override { return true; }
    void registerWithTouchDispatcher() override;

    // ---- For the dialogs and tests ----
    ItemShowType curType() const { return m_curType; }
    int subTab() const { return m_subTab; }
    Updata& updata() { return m_updata; }
    GrownUp& grownUp() { return m_grownUp; }
    Decomposition& decomposition() { return m_decomposition; }
    bool bagFull() const { return m_bagFull; }
    GamePageView* pageView() const { return m_pageView.get(); }
    UPgradesPageLayer* page(int index) const;
    int cellsPerPage() const { return m_cellsPerPage; }
    UIRadio* typeRadio(ItemShowType type) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addTypeRadios();
    void removeTypeRadios();
    void switchTypeRadio(ItemShowType type);
    void switchType(ItemShowType type, int subTab);
    void onListReply(int id, InputMessage* message);
    void onPurchase(InputMessage* message);
    void buildPages(int total);
    void markGuide();
    void buy(GoodsDto& goods);
    // What a list request asked: the type, the sub-tab and the page its records are for.
    struct ListAsk {
        ItemShowType type = kShowBuy;
        int subTab = 0;
        int page = 0;
        bool operator==(const ListAsk&) const = default;
    };
    RequestBook<ListAsk>* listAsks(int listId);
    // The list request of the type shown, for the sub-tab shown and `page`.
    template <class... Fields>
    void askList(int page, const Fields&... fields);

    MessageHandlers m_handlers{this};
    ItemShowType m_curType = kShowBuy;
    int m_subTab = 0;
    Updata m_updata;
    GrownUp m_grownUp;
    Decomposition m_decomposition;
    bool m_bagFull = false;
    engine::RefPtr<GamePageView> m_pageView;
    int m_cols = 1, m_rows = 1, m_cellsPerPage = 1;
    engine::Size m_pageSize;
    bool m_inScene = false;
    // One book a list message: a reply fills the page its own request asked for, and a late list
    // of a sub-tab or type the player has left is dropped.
    RequestBook<ListAsk> m_storeAsks{msg::kWorkshopStoreList}, m_forgeAsks{msg::kForgeList},
        m_punchAsks{msg::kPunchList}, m_composeAsks{msg::kComposeList}, m_temperAsks{msg::kTemperList},
        m_decomposeAsks{msg::kDecomposeList};
};
