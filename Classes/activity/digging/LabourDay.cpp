/*
 * Runs a field of nine plots where a press asks for a dig, and sells the hoes for it in three
 * steps: choose an amount, confirm the price, send. m_digs remembers which plot each dig was for,
 * so the reply can turn that one to earth. The hoe count is not reckoned here: after each dig or
 * purchase reply the opening request is sent again, and onOpen renews the price, the amounts and
 * the label.
 */
#include "activity/digging/LabourDay.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameBuyCommonLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr float kTextSize = 19.8f;
constexpr const char* kRules =
    "活动说明：上面有9块地，点击任意一块可进行开垦，有可能挖到很不错的宝藏哦…开垦需要锄头，可点击下面的"
    "按钮购买。";

// Plot k's place in the diamond, in steps of half a plot across and down from the top plot.
struct Step {
    int across;
    int down;
};
// Rows of one, two, three, two and one plots. The index is also the plot's tag: plot 5, {2, 2},
// lies two half widths to the right and two steps down.
constexpr std::array<Step, LabourDay::kPlots> kDiamond{
    {{0, 0}, {-1, 1}, {1, 1}, {-2, 2}, {0, 2}, {2, 2}, {-1, 3}, {1, 3}, {0, 4}}};
}  // namespace

// The fields must be read in this order: price, hoes, then the counted list of amounts.
DiggingStatus readDiggingStatus(InputMessage* message) {
    DiggingStatus s;
    s.hoePrice = message->getInt32();
    s.hoes = message->getInt32();
    readCountedList(s.quantities, message, readInt32Value);
    return s;
}

LabourDay* LabourDay::create(std::string_view title) {
    return engine::create<LabourDay>(title);
}

bool LabourDay::init(std::string_view title) {
    return initActivityDialog(title);
}

void LabourDay::buildContent(engine::Node* content) {
    m_page = content;
    m_digs.forget();  // the plots are grass again
    m_handlers.on(msg::kDiggingOpen, &LabourDay::onOpen);
    m_handlers.on(msg::kBuyHoes, &LabourDay::onBought);
    m_handlers.on(msg::kDig, &LabourDay::onDug);
    float w = contentSize().width, h = contentSize().height;
    // This sprite only serves to measure the grass picture.
    engine::Size grass = place::sprite(kGrass)->contentSize();
    // Taking 6 off the half height lets neighbouring rows overlap a little. With a picture of 200
    // by 100, dx is 100 and dy is 44, so plot 5 sits at x0 + 200, y0 - 88.
    float x0 = w / 2, y0 = h / 2 + 130, dx = grass.width / 2, dy = grass.height / 2 - 6;
    for (int k = 0; k < kPlots; ++k) {
        UIButtonObject* plot =
            UIButtonObject::create(kGrass, kEarth, kEarth, this, &LabourDay::onHoeingCallback);
        plot->setPosition(x0 + dx * static_cast<float>(kDiamond[k].across),
                          y0 - dy * static_cast<float>(kDiamond[k].down));
        // Lower plots overlap the ones above: they are drawn over them.
        content->addChild(plot, kDiamond[k].down, k);
    }
    auto* rules = engine::create<engine::Label>(kRules, place::kFont, kTextSize, engine::Size{600, 60},
                                                engine::TextAlign::Left);
    rules->setAnchorPoint({0.5f, 0});
    rules->setPosition(w / 2, 70);
    // Order 10 is above every plot, as their orders end at 4.
    content->addChild(rules, 10);
    UIButtonObject* buy = UIButtonObject::createDefault(this, &LabourDay::uibuttonEvent, "购买锄头");
    buy->setPosition(w / 2, 50);
    content->addChild(buy, 10);
    // Empty until onOpen writes the number of hoes left.
    m_hoesLabel =
        place::label(content, "", kTextSize,
                     {.position = {buy->positionX() + buy->contentSize().width / 2 + 10, buy->positionY()},
                      .anchor = {0, 0.5f},
                      .z = 10},
                     kOrange);
    sendLocked(msg::kDiggingOpen);
}

void LabourDay::dropContent() {
    m_page = nullptr;
    m_hoesLabel = nullptr;
    // With no amounts, onBuyButtonCallback turns down every index from a chooser still open, until
    // a new reply brings some.
    m_buyQuantities.clear();
}

// Null when the content is gone, k is out of range or the child is not a button.
UIButtonObject* LabourDay::plot(int k) const {
    return m_page && k >= 0 && k < kPlots ? dynamic_cast<UIButtonObject*>(m_page->getChildByTag(k)) : nullptr;
}

void LabourDay::onOpen(InputMessage* message) {
    DiggingStatus status = readDiggingStatus(message);
    m_hoePrice = status.hoePrice;
    m_buyQuantities = std::move(status.quantities);
    // A reply after the content has gone still updates price and amounts, but has no label to
    // write to.
    if (m_hoesLabel) m_hoesLabel->setString(fmt::format("剩余{}个", status.hoes));
}

void LabourDay::onHoeingCallback(engine::Ref* sender, uint32_t) {
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    // A plot whose dig is unanswered is not dug twice.
    if (!pressed || m_digs.awaiting(pressed->tag())) return;
    m_digs.askLocked(pressed->tag());
}

void LabourDay::onDug(InputMessage* message) {
    // Read before the plot is looked up, so the reward is handled even when the dig was not asked
    // from here.
    GameScene::readRewardMsg(message);
    // Another window's dig leaves this window's plots as they are.
    std::optional<int> dug = m_digs.answer();
    if (UIButtonObject* plotDug = dug ? plot(*dug) : nullptr) plotDug->setEnabled(false, kEarth);
    // Sent for any dig reply, since each may have changed the number of hoes.
    sendLocked(msg::kDiggingOpen);
}

// The options keep the order of m_buyQuantities, so the chooser's index leads straight back to the
// amount.
void LabourDay::uibuttonEvent(engine::Ref*, uint32_t) {
    std::vector<std::string> options;
    for (int quantity : m_buyQuantities) options.push_back(fmt::format("{} 个", quantity));
    GameLayerManager::addLayer(
        GameBuyCommonLayer::create("购买锄头", std::move(options), this, &LabourDay::onBuyButtonCallback,
                                   "请选择购买的次数"),
        false);
}

void LabourDay::onBuyButtonCallback(int32_t index) {
    // With nothing offered the chooser reports no index: nothing is asked or sent.
    if (index < 0 || index >= static_cast<int>(m_buyQuantities.size())) return;
    // Kept in a member because the confirmation arrives later, in closeTipHandle.
    m_buyQuantity = m_buyQuantities[index];
    // The price is multiplied in 64 bits: 100000 hoes at 30000 each make 3000000000, more than a
    // 32-bit int holds.
    GameDialog::create(fmt::format("是否花费<font color='#FFFF00'>{}元宝</font>购买<font "
                                   "color='#FFFF00'>{}个锄头</font>?",
                                   static_cast<long long>(m_buyQuantity) * m_hoePrice, m_buyQuantity),
                       this, &LabourDay::closeTipHandle);
}

// Sends the amount noted when the question was asked; declining sends nothing.
void LabourDay::closeTipHandle(bool confirmed) {
    if (confirmed) sendLocked(msg::kBuyHoes, m_buyQuantity);
}

// Reads nothing from the reply; the new hoe count comes with the answer to the request sent here.
void LabourDay::onBought(InputMessage*) {
    GameScene::popMessage("购买成功");
    sendLocked(msg::kDiggingOpen);
}
