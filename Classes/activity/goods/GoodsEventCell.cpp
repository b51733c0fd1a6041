/*
 * Fetches an event's content when the cell enters the stage and rebuilds the whole cell from each
 * reply it accepts. Header and description are drawn straight from the reply, while the pages are
 * kept in m_pages and handed to one ActivityPage each. Those pages call requestActivityInfo()
 * after their own replies, which starts the same round again. The derived cells decide the page
 * type and whether the second header pair appears.
 */
#include "activity/goods/GoodsEventCell.h"

#include "activity/centre/ActivityMessages.h"
#include "activity/goods/ActivityPage.h"
#include "base/GameTTFLabelTextSprite.h"
#include "common/GameDialogBase.h"
#include "common/GamePageView.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kDarkBrown{30, 10, 10};
}  // namespace

void GoodsEventCell::onEnter() {
    CentrePage::onEnter();
    // The handler is in place before the request goes out, so the reply finds it.
    m_handlers.on(msg::kActivityInfo, &GoodsEventCell::responeActivityInfo);
    requestActivityInfo();
}

void GoodsEventCell::onExit() {
    m_handlers.off(msg::kActivityInfo);
    removeAllChildren(true);
    // The view went with the children just removed; pageView() must not hand out the old pointer.
    m_pageView = nullptr;
    CentrePage::onExit();
}

void GoodsEventCell::requestActivityInfo() {
    askInfo();
}

void GoodsEventCell::responeActivityInfo(InputMessage* message) {
    // When ownInfo() refuses, the message is left unread and the present drawing stays.
    if (!ownInfo()) return;
    GoodsEventInfo info;
    readGoodsEventInfo(info, message);
    // From here info.pages is spent, and drawPages reads m_pages; the header and description texts
    // are still in info.
    m_pages = std::move(info.pages);
    // A reply replaces everything drawn before, an open tip included.
    removeAllChildren(true);
    m_pageView = nullptr;
    drawHeader(info);
    drawDescription(info.description);
    drawPages();
}

void GoodsEventCell::drawHeader(const GoodsEventInfo& info) {
    float y = contentSize().height - 50;
    // Caption at x, value 90 to its right: the pairs at 10 and 240 put their values at 100 and
    // 330. If the value box cannot be made, the caption stands alone.
    auto pair = [this, y](const std::string& caption, const std::string& value, float x) {
        place::label(this, caption, kText, {.position = {x, y}, .anchor = {0, 0}}, kYellow);
        auto* box = engine::create<GameTTFLabelTextSprite>(value, false);
        if (!box) return;
        box->setAnchorPoint({0, 0});
        box->setPosition(x + 90, y);
        addChild(box, 1);
    };
    pair(info.headerCaption1, info.headerValue1, 10);
    if (drawsSecondHeader()) pair(info.headerCaption2, info.headerValue2, 240);
}

void GoodsEventCell::drawDescription(const std::string& text) {
    engine::Size size = contentSize();
    engine::Label* label = engine::Label::create(text, place::kFont, kText);
    // As wide as the scroll view below, so a long text wraps and scrolls only up and down.
    label->setDimensions({size.width - 20, 0});
    label->setHorizontalAlignment(engine::TextAlign::Left);
    label->setColor(kDarkBrown);
    label->setAnchorPoint({0, 0});
    engine::ScrollView* view = GameDialogBase::createTopScrollView(label, {size.width - 20, 100});
    if (!view) return;
    view->setPosition(10, size.height / 2 + 50);
    addChild(view, 1);
}

void GoodsEventCell::drawPages() {
    engine::Size size = contentSize();
    // The panel starts at 10 and ends at half the height plus 50, just where the description
    // begins: in a cell 400 high it spans 10 to 250.
    engine::Size panelSize{size.width - 10, size.height / 2 + 40};
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("ui/UI_06.png");
    panel->setPreferredSize(panelSize);
    panel->setAnchorPoint({0.5f, 0});
    panel->setPosition(size.width / 2, 10);
    addChild(panel, 1);
    engine::Sprite* current = place::sprite("b_c_d_0.png");
    engine::Sprite* other = place::sprite("b_c_d_1.png");
    int width = static_cast<int>(panelSize.width - 30);
    int height = static_cast<int>(panelSize.height);
    m_pageView = engine::create<GamePageView>(width, height, current, other, 10, kGamePageViewVertical);
    if (!m_pageView) return;
    m_pageView->setAnchorPoint({0, 0});
    m_pageView->setPosition(0, 0);
    panel->addChild(m_pageView, 1);
    engine::Size pageSize{static_cast<float>(width), static_cast<float>(height)};
    for (const PageData& page : m_pages) {
        if (ActivityPage* layer = ActivityPage::create(page, pageSize, pageType()))
            m_pageView->addPage(layer);
    }
    // The newest offer is the last page: the view opens there.
    if (!m_pages.empty()) m_pageView->showPage(static_cast<int>(m_pages.size()) - 1);
    m_pageView->update();
}
