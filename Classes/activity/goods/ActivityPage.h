// One goods page of a goods-page cell: six slots with the page's goods, the tip of the offer and
// the button that sends the page's request. It draws only while it is the page in sight.
#pragma once

#include "activity/goods/GoodsMessages.h"
#include "base/GamePageLayer.h"
#include "base/MessageHandlers.h"
#include "common/GameDetailsInfoLayer.h"

class ActivityPage : public GamePageLayer {
public:
    static constexpr int kFirstSlotTag = 1;
    static constexpr int kButtonTag = 20;

    static ActivityPage* create(const PageData& page, engine::Size size, PageType type);

    void onShow() override;
    void onHide() override;
    void GameTouchEnded(engine::Touch* touch) override;
    void draw(engine::Renderer& renderer, const engine::Affine& transform) override;

    void onCloseInfoLayer(engine::Ref* sender, uint32_t controlEvent);
    void onMsg(InputMessage* message);

    const PageData& pageData() const { return m_pageData; }
    GameDetailsInfoLayer* infoLayer() const { return m_infoLayer.get(); }

private:
    void buttonPressed(engine::Ref* sender, uint32_t event);
    void closeTip();

    MessageHandlers m_handlers{this};
    PageData m_pageData;
    PageType m_pageType = kAnotherPage;
    engine::WeakRef<GameDetailsInfoLayer> m_infoLayer;
};
