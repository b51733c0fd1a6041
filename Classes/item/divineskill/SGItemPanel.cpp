/*
 * Shows the player's divine skills on pages at the right and the picked one, with modes, owned
 * pages and the action button, at the left. Entering builds two empty boxes and asks for the list;
 * the reply fills the members and draws both sides. A tap on an item sets m_selectedItem and
 * redraws the left side, which also clears the chosen mode. The button goes on to the derived
 * tab's onButton only when both an item and a mode are chosen. m_selectedItem points into a page's
 * own list, so it must be cleared whenever the pages are replaced.
 */
#include "item/divineskill/SGItemPanel.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>

#include "base/GameScene.h"
#include "base/TextTrim.h"
#include "base/util/QualityColor.h"
#include "common/GamePageView.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "item/divineskill/SGItemPage.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelColor.h"
#include "ui/UIRadio.h"

namespace {
constexpr const char* kCellFrame = "1_52.png";
constexpr float kTextSize = 23.8f;
constexpr float kTipFont = 23;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kCaptionColor{220, 220, 150};
constexpr engine::Color4B kBoxBody{28, 28, 28, 255};
constexpr engine::Color4B kBoxBorder{255, 255, 255, 125};
constexpr const char* kModeCaptions[] = {"普通模式", "白金模式", "至尊模式"};

// The attack type of a divine skill's first attribute.
const char* attackName(int type) {
    // Types outside 10 to 12 give an empty name, and the attribute row then shows just "+" and the
    // value.
    switch (type) {
        case 10:
            return "普攻";
        case 11:
            return "技攻";
        case 12:
            return "法攻";
        default:
            return "";
    }
}
}  // namespace

bool SGItemPanel::init(engine::Size size) {
    setContentSize(size);
    return true;
}

void SGItemPanel::toast(std::string_view text) {
    GameScene::popMessage(text, 19.8f);
}

void SGItemPanel::registerWithTouchDispatcher() {
    // Priority 0, swallowing: the tab takes whatever the page view, buttons and radios leave.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// Handlers and boxes come before requestOpen, because the reply is drawn into the boxes and is
// dropped while m_leftBox is null.
void SGItemPanel::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kDivineItems, &SGItemPanel::onOpenReply);
    m_handlers.on(m_look.actionId, &SGItemPanel::onActionReply);
    engine::Size size = contentSize();
    engine::Size half{size.width * 0.5f - 15, size.height - 20};
    m_leftBox = UIPanelColor::create(kBoxBody, half.width, half.height, kBoxBorder, 1);
    m_leftBox->setPosition(10, 10);
    addChild(m_leftBox);
    m_rightBox = UIPanelColor::create(kBoxBody, half.width, half.height, kBoxBorder, 1);
    m_rightBox->setPosition(size.width * 0.5f + 5, 10);
    addChild(m_rightBox);
    setTouchEnabled(true);
    requestOpen();
}

void SGItemPanel::onExit() {
    m_handlers.clear();
    closeTip();
    removeAllChildren();
    m_modeRadios.clear();
    m_modeCosts.clear();
    m_pageItems.clear();
    m_items.clear();
    // These pointed at children that removeAllChildren has just dropped. Null is what onOpenReply,
    // shownItem, drawLeftPanel and onTouchBegan test before they touch a box.
    m_leftBox = m_rightBox = nullptr;
    m_button = nullptr;
    m_mode = 0;
    // The item lived in a page's list and the page went with the right box.
    m_selectedItem = nullptr;
    engine::Layer::onExit();
}

void SGItemPanel::requestOpen() {
    m_openAsks.askLocked(m_look.openFlag, m_look.openFlag);
}

void SGItemPanel::onOpenReply(InputMessage* message) {
    // The list message is shared with the other tab, so a reply this panel has no open request for
    // is left unread.
    if (!m_openAsks.answer()) return;
    DivineItems reply;
    readDivineItems(reply, message);
    // The reply is read into a local first, so a short message leaves the members and the drawn
    // panel as they were.
    if (message->overrun() || !m_leftBox) return;
    m_normalModeText = std::move(reply.normalModeText);
    m_modeCosts = std::move(reply.modeCosts);
    m_pageItems = std::move(reply.pageItems);
    m_items = std::move(reply.items);
    // Must be cleared before drawRightPanel, which removes the pages whose lists the pointer
    // refers to. drawLeftPanel then shows the state with no item.
    m_selectedItem = nullptr;
    drawRightPanel();
    drawLeftPanel();
}

// Searches the pages and not m_items, since drawRightPanel moves the items out of m_items into
// them. The pointer is good only until the pages are next rebuilt.
EquipMagicDto* SGItemPanel::shownItem(long long instanceId) {
    auto* pages = m_rightBox ? dynamic_cast<GamePageView*>(m_rightBox->getChildByTag(kPageViewTag)) : nullptr;
    if (!pages) return nullptr;
    for (int p = 0; p < pages->getPageCount(); ++p) {
        auto* page = dynamic_cast<SGItemPage*>(pages->getGamePageLayer(p));
        if (!page) continue;
        for (EquipMagicDto& item : page->items()) {
            if (item.instanceId() == instanceId) return &item;
        }
    }
    return nullptr;
}

// Mode 2 reads m_modeCosts[0] and mode 3 reads m_modeCosts[1]. Mode 1 gives index -1 and therefore
// 0, as does a price the reply did not contain.
int SGItemPanel::modeCost(int mode) const {
    int i = mode - 2;
    return i >= 0 && i < static_cast<int>(m_modeCosts.size()) ? m_modeCosts[static_cast<std::size_t>(i)] : 0;
}

void SGItemPanel::closeTip() {
    if (GameDetailsInfoLayer* tip = m_tipLayer.get()) tip->removeFromParent();
    m_tipLayer = nullptr;
}

void SGItemPanel::onCloseInfoLayer(engine::Ref*, uint32_t) {
    closeTip();
}

// ---- Right: the pages ----

void SGItemPanel::drawRightPanel() {
    closeTip();
    m_rightBox->removeAllChildrenByTag(kPageViewTag);
    engine::Size box = m_rightBox->contentSize();
    engine::Size view{box.width, box.height - 30};
    GamePageView* pages = GamePageView::create(static_cast<int>(view.width), static_cast<int>(view.height),
                                               place::sprite("b_c_d_0.png"), place::sprite("b_c_d_1.png"), 10,
                                               kGamePageViewHorizontal);
    pages->setAnchorPoint({0, 0});
    pages->setPosition(0, 30);
    m_rightBox->addChild(pages, 1, kPageViewTag);
    // Rounds up: 25 items give (25 + 11) / 12 = 3 pages. No items still give one page, so the
    // empty grid is drawn.
    std::size_t count =
        std::max<std::size_t>(1, (m_items.size() + SGItemPage::kCells - 1) / SGItemPage::kCells);
    for (std::size_t p = 0; p < count; ++p) {
        // Takes up to twelve from the front and erases them, so 25 items go out as 12, 12 and 1.
        // Afterwards m_items is empty and the pages hold the only records.
        std::size_t take = std::min<std::size_t>(m_items.size(), SGItemPage::kCells);
        std::vector<EquipMagicDto> group(std::make_move_iterator(m_items.begin()),
                                         std::make_move_iterator(m_items.begin() + static_cast<long>(take)));
        m_items.erase(m_items.begin(), m_items.begin() + static_cast<long>(take));
        SGItemPage* page = SGItemPage::create(std::move(group), view);
        page->setTarget(this, &SGItemPanel::itemTouchedCallBack);
        pages->addPage(page);
    }
    pages->update();
}

void SGItemPanel::itemTouchedCallBack(EquipMagicDto* item, engine::Vec2 cellCentre) {
    closeTip();
    // A page going out of sight only closes the tip. The selection stays, and the left side keeps
    // showing the item after the player turns the page.
    if (!item || !m_rightBox) return;
    m_selectedItem = item;
    // The cell centre is in page coordinates, while the tip is a child of the right box, where the
    // page view sits 30 higher.
    engine::Vec2 at{cellCentre.x, cellCentre.y + 30};
    m_tipLayer = GameDetailsInfoLayer::create(this, &SGItemPanel::onCloseInfoLayer, at, item->getShowInfo(),
                                              m_rightBox->contentSize(), kTipFont);
    if (GameDetailsInfoLayer* tip = m_tipLayer.get()) m_rightBox->addChild(tip, 5);
    drawLeftPanel();
}

// ---- Left: the item, the modes, the pages owned ----

void SGItemPanel::drawLeftPanel() {
    // Each of the three strips is removed by tag and built anew, so pointers to the old radios and
    // button are replaced on the way. It relies on m_selectedItem being null or still in a live
    // page.
    if (!m_leftBox) return;
    for (int tag : {kTopTag, kMiddleTag, kBottomTag}) m_leftBox->removeAllChildrenByTag(tag);
    engine::Size box = m_leftBox->contentSize();
    // Used when the cell frame is not in the cache. The top strip is then 90 × 1.5 = 135 high, and
    // in a box 435 high the other two get 150 each.
    float ch = 90;
    if (engine::SpriteFrame* cell = engine::SpriteFrameCache::instance().spriteFrameByName(kCellFrame))
        ch = cell->originalSize().height;
    float topHeight = ch * 1.5f;
    float rest = (box.height - topHeight) * 0.5f;

    auto* top = engine::Node::create();
    top->setContentSize({box.width, topHeight});
    top->setPosition(0, box.height - topHeight);
    m_leftBox->addChild(top, 1, kTopTag);
    drawItemInfoNode(top);

    auto* middle = engine::Node::create();
    middle->setContentSize({box.width, rest});
    middle->setPosition(0, rest);
    m_leftBox->addChild(middle, 1, kMiddleTag);
    drawMiddle(middle);

    auto* bottom = engine::Node::create();
    bottom->setContentSize({box.width, rest});
    m_leftBox->addChild(bottom, 1, kBottomTag);
    drawBottom(bottom);
}

void SGItemPanel::drawItemInfoNode(engine::Node* node) {
    node->removeAllChildren();
    engine::Size size = node->contentSize();
    float w = size.width, h = size.height;
    engine::Sprite* cell = place::sprite(node, kCellFrame, {.position = {w / 6, h / 2}});
    if (m_selectedItem)
        place::sprite(cell, fmt::format("item/{}.png", m_selectedItem->m_icon), {.anchor = {0, 0}});
    static constexpr const char* kCaptions[] = {"名 称：", "属 性：", "家 将："};
    // kCaptions has three entries, so the clamp keeps k inside it whatever the tab's Look asks
    // for.
    int rows = std::clamp(m_look.stripRows, 1, 3);
    // With h = 120, three rows stand at 100, 60 and 20; two stand at 90 and 30; a single one at
    // 90.
    for (int k = 0; k < rows; ++k) {
        float y =
            rows == 3 ? h * 5 / 6 - static_cast<float>(k) * h / 3 : h * 3 / 4 - static_cast<float>(k) * h / 2;
        engine::Label* caption = place::label(node, kCaptions[k], kTextSize,
                                              {.position = {w / 3, y}, .anchor = {0, 0.5f}}, kYellow);
        // Stays in each row while no item is picked.
        std::string value = "无";
        engine::Color3B color = engine::colors::kWhite;
        if (m_selectedItem) {
            const EquipMagicDto& item = *m_selectedItem;
            if (k == 0) {
                value = item.m_name;
                color = getQualityColor(item.m_quality);
            } else if (k == 1) {
                // An item without attributes shows none rather than a guess.
                value = item.m_magicAttributes.empty()
                            ? std::string()
                            : fmt::sprintf("<font color='#00FF00'>%s+%d</font>",
                                           attackName(item.m_magicAttributes[0].m_type),
                                           floatToInt(item.m_magicAttributes[0].m_value));
                value += bonusText(item);
            } else {
                value = item.wearerName();
                color = kGreen;
            }
        }
        GameLabelTTF* text = GameLabelTTF::create(value, place::kFont, kTextSize);
        text->setColor(color);
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(w / 3 + caption->contentSize().width, y);
        node->addChild(text, 0, kValueTagBase + k);
    }
}

void SGItemPanel::drawMiddle(engine::Node* node) {
    engine::Size size = node->contentSize();
    std::string text = m_selectedItem ? selectedText(*m_selectedItem) : std::string(m_look.hint);
    GameLabelTTF* hint = GameLabelTTF::create(text, place::kFont, kTextSize, size.width - 20);
    hint->setAnchorPoint({0, 1});
    hint->setPosition(10, size.height - 20);
    node->addChild(hint);

    // The radios below are new and none has been chosen, so the mode must go back to 0. An old
    // mode would let the button act on a choice the player no longer sees. The old pointers belong
    // to the strip already removed.
    m_mode = 0;
    m_modeRadios.clear();
    // The height left under the hint, shared by the three radios. If it is 120, they stand at 100,
    // 60 and 20, so a longer hint moves them closer together.
    float m = size.height - hint->contentSize().height - 20;
    for (int k = 0; k < 3; ++k) {
        // The value is "1" to "3"; radioChangeCallback turns it back into the mode number.
        UIRadio* radio = UIRadio::create(fmt::format("{}", k + 1), this, &SGItemPanel::radioChangeCallback, 0,
                                         kModeCaptions[k]);
        radio->setLabelFontSize(kTextSize);
        radio->setLabelColor(kCaptionColor);
        radio->setAnchorPoint({0, 0.5f});
        engine::Vec2 at{30, m * 5 / 6 - static_cast<float>(k) * m / 3};
        radio->setPosition(at);
        node->addChild(radio);
        m_modeRadios.push_back(radio);
        // Without prices the radios are still drawn, but priceLabel is not asked.
        if (m_modeCosts.empty()) continue;
        if (engine::Node* price = priceLabel(k)) {
            price->setAnchorPoint({0, 0.5f});
            price->setPosition(at.x + radio->contentSize().width - 40, at.y);
            node->addChild(price, 0, kPriceTagBase + k);
        }
    }
}

void SGItemPanel::drawBottom(engine::Node* node) {
    engine::Size size = node->contentSize();
    engine::Label* owned = place::label(node, "当前已拥有", kTextSize,
                                        {.position = {10, size.height - 20}, .anchor = {0, 1}}, kYellow);
    m_button = UIButtonObject::createDefault(this, &SGItemPanel::onButtonPressed, m_look.button);
    m_button->setAnchorPoint({1, 0});
    m_button->setPosition(size.width - 10, 10);
    // The tab can refuse the action for the picked item only. With none picked the button must
    // work, because onButtonPressed answers with the noItem text.
    if (m_selectedItem && !buttonEnabled()) m_button->setEnabled(false, "");
    node->addChild(m_button);
    engine::Size button = m_button->contentSize();
    // Centres the cells between the button's top and the caption's bottom. With a strip 200 high,
    // a button of 50 and a caption of 30, those edges are at 60 and 150, and y = 60 + 90 / 2 =
    // 105.
    float y = 10 + button.height + (size.height - button.height - owned->contentSize().height - 30) * 0.5f;
    for (int i = 0; i < kPagesShown; ++i) {
        engine::Sprite* cell = place::sprite(
            node, kCellFrame,
            {.position = {size.width / 8 + static_cast<float>(i) * size.width / 4, y}, .tag = i});
        // Four frames are drawn even when fewer kinds of page are known; the rest stay empty. The
        // cell's tag i and the icon's tag 10 are how onTouchBegan finds them again.
        if (i >= static_cast<int>(m_pageItems.size())) continue;
        const StoreItemDto& page = m_pageItems[static_cast<std::size_t>(i)];
        place::sprite(cell, fmt::format("item/{}.png", page.m_icon), {.anchor = {0, 0}, .tag = 10});
        engine::Size c = cell->contentSize();
        place::label(cell, fmt::format("{}", page.m_count), kTextSize,
                     {.position = {c.width / 2, c.height / 2}, .z = 1}, kGreen);
    }
}

void SGItemPanel::radioChangeCallback(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    m_mode = decimalValue(radio->getValue());
    // The radios know nothing of each other, so the others are switched off here to leave one
    // chosen.
    for (UIRadio* other : m_modeRadios) {
        if (other != radio && other->isOn()) other->setOn(false);
    }
}

// The item is checked before the mode, so with neither chosen the player is told about the item
// first.
void SGItemPanel::onButtonPressed(engine::Ref*, uint32_t) {
    if (!m_selectedItem) {
        toast(m_look.noItem);
        return;
    }
    if (m_mode == 0) {
        toast(m_look.noMode);
        return;
    }
    onButton();
}

bool SGItemPanel::onTouchBegan(engine::Touch* touch) {
    engine::Node* bottom = m_leftBox ? m_leftBox->getChildByTag(kBottomTag) : nullptr;
    // The touch is claimed in either case: the return value is true with or without a strip, an
    // icon or a hit.
    if (!bottom) return true;
    for (int i = 0; i < kPagesShown && i < static_cast<int>(m_pageItems.size()); ++i) {
        engine::Node* cell = bottom->getChildByTag(i);
        engine::Node* icon = cell ? cell->getChildByTag(10) : nullptr;
        if (!icon) continue;
        engine::Size size = icon->contentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(icon->convertTouchToNodeSpace(touch)))
            continue;
        closeTip();
        // Converted to the panel's own space because this tip is added to the panel, unlike an
        // item's tip, which goes into the right box.
        engine::Vec2 at = convertTouchToNodeSpace(touch);
        m_tipLayer = GameDetailsInfoLayer::create(this, &SGItemPanel::onCloseInfoLayer, at,
                                                  m_pageItems[static_cast<std::size_t>(i)].getShowInfo(),
                                                  m_leftBox->contentSize(), kTipFont);
        if (GameDetailsInfoLayer* tip = m_tipLayer.get()) addChild(tip, 5);
        break;
    }
    return true;
}
