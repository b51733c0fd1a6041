// Composing gems: gems of one kind and level make one of the next level. The server says what a
// compose takes and what the missing pieces cost, with a hint that counts it all in level-one
// gems; the dialog shows it and composes, paying for what is missing.
#pragma once

#include "common/RequestBook.h"
#include "item/workshop/WorkshopDialog.h"
#include "item/workshop/WorkshopMessages.h"

class GameCompositeLayer : public WorkshopDialog {
public:
    static GameCompositeLayer* create(GameUPgradesLayer* window, ComposeStoneDto* gem);
    GameCompositeLayer();
    ~GameCompositeLayer() override;
    bool init(GameUPgradesLayer* window, ComposeStoneDto* gem);

    void onCompositeClick(engine::Ref* sender, uint32_t event);
    void onDoComposite(bool yes);
    // Asks what composing this gem takes; the window asks it once the dialog shows.
    void askComposeInfo();
    void onMsg(InputMessage* message);
    // The workshop page is loaded again, so its cards show the new counts.
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    const ComposeItemDto& compose() const { return *m_compose; }

protected:
    void build() override;

private:
    float drawGem();
    void drawCompose(float top);
    bool hasCompose() const { return m_compose->m_composeId != 0; }
    int needed() const { return m_compose->m_composeValues[0]; }
    int owned() const { return m_compose->m_composeValues[1]; }
    int price() const { return m_compose->m_composeValues[2]; }

    engine::RefPtr<ComposeStoneDto> m_gem;
    engine::RefPtr<ComposeItemDto> m_compose;
    // The answers name no gem: a closed dialog's late compose or its count made are not this one's.
    RequestBook<int> m_infoAsks{msg::kComposeInfo};
    RequestBook<int> m_composeAsks{msg::kCompose};
};
