// The master-and-apprentice tab of the social window: the player's master and apprentices with
// their intimacy, the paid protection of all apprentices with its countdown, and the actions of
// the chosen relation.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "social/master/MasterMessages.h"

class StripedTable;

class GameMasterAndApprenticeLayer : public engine::Layer {
public:
    static GameMasterAndApprenticeLayer* create(float width, float height) {
        return engine::create<GameMasterAndApprenticeLayer>(width, height);
    }
    using engine::Layer::init;
    bool init(float width, float height);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void dataInit();
    void drawBtn(bool selected);
    void createTableView();
    void requestVassalList();
    // The selected entry among the six shown, or null.
    const PlayerVassalDto* getSelectPlayerVassalDto() const;
    void onTimeOut();

    void protection(engine::Ref* sender, uint32_t event);
    void onGetMoneyClick(engine::Ref* sender, uint32_t event);
    void onChuanGongClick(engine::Ref* sender, uint32_t event);
    void onGiveUpApprenticeClick(engine::Ref* sender, uint32_t event);
    void onCallFight(engine::Ref* sender, uint32_t event);
    void onShowInfoClick(engine::Ref* sender, uint32_t event);
    void protectionOK(bool yes);
    void chuanGongOK(bool yes);
    void onGiveUpApprenticeClick_OK(bool yes);

    StripedTable* table() const { return m_table; }
    engine::Node* buttons() const { return m_buttons; }

    long long m_protectionLeft = 0;
    long long m_protectionStamp = 0;
    std::vector<PlayerVassalDto> m_entries;
    int m_selectedIndex = -1;
    long long m_selectedId = 0;
    int m_quotedCost = 0;
    bool m_needTable = true;

private:
    void drawRow(engine::Node* row, int index);
    void touchRow(int index);
    void reload();

    StripedTable* m_table = nullptr;    // child
    engine::Node* m_buttons = nullptr;  // child
    MessageHandlers m_handlers{this};
    // The list asked since the tab last started afresh: a list asked before is not this one's.
    RequestBook<int> m_listAsks{msg::kVassalList};
    // The partner each price was quoted for: the quote names no one, and a late quote of a
    // partner the player has left is never offered for the one chosen now.
    RequestBook<long long> m_quoteAsks{msg::kVassalQuote};
};

// The card of a master or an apprentice: where he is, his legion, and what the relation gives.
class GamePlayerShowInfo : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;

    static GamePlayerShowInfo* create(const PlayerVassalDto& partner) {
        return engine::create<GamePlayerShowInfo>(partner);
    }
    using GameDialogBase::init;
    bool init(const PlayerVassalDto& partner);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override { close(); }
    void close();
    // The benefits text of the card.
    static std::string benefits(const PlayerVassalDto& partner);
};
