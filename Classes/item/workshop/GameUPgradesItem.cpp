/*
 * Draws one workshop card and passes its button press back to the window. setData stores the
 * record, the show type and the callback, then upDate clears the card and picks the layout from
 * the record's actual class: goods, equipment or gem. Without a record the card shows "暂无". For
 * goods the picture is itself a button that opens a details tip, of which one at a time may be
 * open per card.
 */
#include "item/workshop/GameUPgradesItem.h"

#include <fmt/printf.h>

#include "base/util/QualityColor.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "item/workshop/GameUPgradesLayer.h"
#include "item/workshop/WorkshopParts.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kEmptySize = 31.8f;
constexpr engine::Color3B kEmptyColor{179, 179, 179};
constexpr engine::Vec2 kNameAt{110, 130};
constexpr engine::Vec2 kImageAt{10, 140};
constexpr float kCaptionX = 160, kValueX = 164, kFirstLineY = 100, kSecondLineY = 70;
constexpr engine::Vec2 kButtonAt{184, 30};
constexpr engine::Vec2 kLimitAt{300, 130};
constexpr float kLevelLimitSize = 19.8f;
constexpr float kBadgeGap = 4;
constexpr float kTipWidth = 310, kTipFont = 23;
constexpr engine::Color4B kCardBody{28, 28, 28, 255};
constexpr engine::Color4B kCardBorder{255, 255, 255, 125};
}  // namespace

GameUPgradesItem* GameUPgradesItem::create() {
    return engine::create<GameUPgradesItem>();
}

// The card starts out empty and stays so until setData hands it a record.
bool GameUPgradesItem::init() {
    setContentSize({kWidth, kHeight});
    reInit();
    return true;
}

GameUPgradesItem::~GameUPgradesItem() = default;

// The fields are stored before upDate, since drawing reads both the record and the type. A null
// record turns the card back into an empty one.
void GameUPgradesItem::setData(ItemShowType type, GameItem* record, GameUPgradesLayer* target,
                               Operation callback) {
    m_type = type;
    m_record = record;
    m_target = target;
    m_callback = callback;
    upDate();
}

// Removes everything drawn before, so it has to run before any other part is added. The body lies
// at z 0 and the contents go above it at z 1.
void GameUPgradesItem::drawFrame() {
    removeAllChildren();
    addChild(UIPanelColor::create(kCardBody, kWidth, kHeight, kCardBorder, 1));
}

void GameUPgradesItem::reInit() {
    drawFrame();
    place::label(this, "暂无", kEmptySize, {.position = {kWidth / 2, kHeight / 2}, .z = 1}, kEmptyColor);
}

void GameUPgradesItem::upDate() {
    if (!m_record) {
        reInit();
        return;
    }
    drawFrame();
    // A record of none of these classes leaves a bare frame without a button.
    if (auto* goods = dynamic_cast<GoodsDto*>(m_record.get())) {
        drawGoods(*goods);
    } else if (auto* equip = dynamic_cast<EquipDto*>(m_record.get())) {
        drawEquip(*equip);
    } else if (auto* gem = dynamic_cast<ComposeStoneDto*>(m_record.get())) {
        drawGem(*gem);
    }
}

// Captions end at x 160 and values begin at 164, so the two columns meet at a fixed gap whatever
// the text length.
void GameUPgradesItem::drawLines(std::string_view first, std::string_view secondCaption,
                                 std::string_view second) {
    using workshop::kNameSize;
    place::label(this, "属性", kNameSize,
                 {.position = {kCaptionX, kFirstLineY}, .anchor = {1, 0.5f}, .z = 1});
    workshop::richText(this, first, kNameSize, {kValueX, kFirstLineY}, {0, 0.5f}, 0, 1);
    place::label(this, secondCaption, kNameSize,
                 {.position = {kCaptionX, kSecondLineY}, .anchor = {1, 0.5f}, .z = 1});
    workshop::richText(this, second, kNameSize, {kValueX, kSecondLineY}, {0, 0.5f}, 0, 1);
}

void GameUPgradesItem::drawAction(const char* caption) {
    UIButtonObject* button = UIButtonObject::createDefault(this, &GameUPgradesItem::onBtnClick, caption);
    button->setAnchorPoint({0, 0.5f});
    button->setPosition(kButtonAt);
    addChild(button, 1);
}

void GameUPgradesItem::drawGoods(GoodsDto& goods) {
    place::label(this, goods.m_name, workshop::kNameSize, {.position = kNameAt, .anchor = {0, 0.5f}, .z = 1},
                 getQualityColor(goods.m_quality));
    // m_listFlag picks the currency: set means yuanbao, otherwise copper coins.
    drawLines(goods.getAttributeString(), "价格",
              fmt::sprintf("%s%d", goods.m_listFlag ? "元宝 " : "铜钱 ", goods.m_price));
    drawAction("购买");
    std::string picture = workshop::itemPicture(goods.m_icon);
    // A button instead of a sprite, as a tap on the picture opens the details. The same image
    // serves both of its states.
    UIButtonObject* image =
        UIButtonObject::create(picture, picture, this, &GameUPgradesItem::onShowInfoClick);
    image->setAnchorPoint({0, 1});
    image->setPosition(kImageAt);
    addChild(image, 1);
    // A limit of 0 means there is none to show; otherwise the card reads bought/limit, such as
    // 3/10.
    if (goods.m_buyLimit != 0) {
        place::label(this, fmt::sprintf("%d/%d", goods.m_buyCount, goods.m_buyLimit), workshop::kNameSize,
                     {.position = kLimitAt, .anchor = {1, 0.5f}, .z = 1}, workshop::kYellow);
    }
    place::label(this, fmt::sprintf("家将%d级可装备", goods.m_levelLimit), kLevelLimitSize,
                 {.position = {kImageAt.x, kButtonAt.y}, .anchor = {0, 0.5f}, .z = 1});
}

void GameUPgradesItem::drawEquip(EquipDto& equip) {
    place::label(this, workshop::levelAndName(equip), workshop::kNameSize,
                 {.position = kNameAt, .anchor = {0, 0.5f}, .z = 1}, getQualityColor(equip.m_quality));
    // The temper view splits the main attribute into base value and bonus, so 120 with a bonus of
    // 15 reads "+120+15" with the bonus coloured. The other views show the full attribute text.
    std::string attribute =
        m_type == kShowTemper
            ? fmt::sprintf("%s+%lld<font color='#ff00'>+%d</font>", mainAttributeName(equip.m_itemType),
                           workshop::baseValue(equip), equip.temperBonus())
            : equip.getAttributeString();
    drawLines(attribute, "家将", equip.wearerName().empty() ? std::string("暂无") : equip.wearerName());
    engine::Sprite* image = place::sprite(this, workshop::itemPicture(equip.m_icon),
                                          {.position = kImageAt, .anchor = {0, 1}, .z = 1});
    // The decompose view leaves out a badge of power 0; the other views draw it even then.
    if (m_type != kShowDecompose || equip.m_power > 0) {
        workshop::powerBadge(this, {kImageAt.x, kImageAt.y - image->contentSize().height - kBadgeGap},
                             equip.m_power);
    }
    // Indexed by the distance from kShowBuy, so the captions must keep the order of the show
    // types, and the type must lie within these six. The empty ones hold the places of types that
    // have no caption for equipment.
    static constexpr const char* kActions[] = {"", "打造", "镶嵌", "", "淬炼", "分解"};
    drawAction(kActions[m_type - kShowBuy]);
}

void GameUPgradesItem::drawGem(ComposeStoneDto& gem) {
    const StoneDto& stone = gem.m_stone;
    place::label(this, stone.m_stoneName, workshop::kNameSize,
                 {.position = kNameAt, .anchor = {0, 0.5f}, .z = 1}, workshop::kYellow);
    drawLines(stone.getAttributeString(), "数量", fmt::sprintf("%d", gem.m_composeCount));
    engine::Sprite* image = place::sprite(this, workshop::itemPicture(stone.imageKey()),
                                          {.position = kImageAt, .anchor = {0, 1}, .z = 1});
    // The badge hangs below the picture: one 80 high puts it at 140 - 80 - 4 = 56.
    workshop::powerBadge(this, {kImageAt.x, kImageAt.y - image->contentSize().height - kBadgeGap},
                         stone.badgePower());
    drawAction("合成");
}

void GameUPgradesItem::onBtnClick(engine::Ref*, uint32_t) {
    // If the window no longer exists the press does nothing.
    engine::RefPtr<GameUPgradesLayer> target = m_target.lock();
    if (!target || !m_callback || !m_record) return;
    // The callback may redraw or remove this very card, or give it another record. These two
    // references keep the card and the record alive until the call returns.
    engine::RefPtr<GameUPgradesItem> keep(this);
    engine::RefPtr<GameItem> record = m_record;
    (target.get()->*m_callback)(this, record.get(), m_type);
}

void GameUPgradesItem::onShowInfoClick(engine::Ref* sender, uint32_t) {
    auto* goods = dynamic_cast<GoodsDto*>(m_record.get());
    auto* image = dynamic_cast<engine::Node*>(sender);
    // While a tip is open, another tap on the picture is ignored.
    if (!goods || !image || m_tip) return;
    engine::Size size = image->contentSize();
    // World coordinates, because the tip is put on a layer of its own and not inside the card.
    engine::Vec2 centre = image->convertToWorldSpace({size.width / 2, size.height / 2});
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(
        this, &GameUPgradesItem::onCloseInfoLayer, centre, goods->getShowInfo(), kTipWidth, kTipFont);
    if (!tip) return;
    m_tip = tip;
    GameLayerManager::addLayer(tip, false);
}

void GameUPgradesItem::onCloseInfoLayer(engine::Ref*, uint32_t) {
    if (GameDetailsInfoLayer* tip = m_tip.get()) {
        // Cleared before the layer is removed, so that a second close arriving meanwhile finds no
        // tip to remove, and the next tap can open a new one.
        m_tip = nullptr;
        GameLayerManager::removeLayer(tip, false);
    }
}
