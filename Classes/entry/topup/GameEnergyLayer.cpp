/*
 * Takes one dialog through two pages: a choice of how many purchases, then a question with the
 * quoted price. A click on the first page asks m_purchase for a quote, onMsg passes the replies to
 * m_purchase, and the callbacks set in create redraw the dialog. onQuoted shows the question page,
 * and onBought goes back to the choice.
 */
#include "entry/topup/GameEnergyLayer.h"

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "common/Place.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace {

constexpr const char* kTitle = "购买精力";
constexpr const char* kBoxImage = "ui/UI_16.png";
constexpr engine::Size kBoxSize{190, 28};
constexpr const char* kArrowFrame = "UI_10.png";
constexpr float kOptionSize = 35;
constexpr int kLabelZ = 2;

}  // namespace

GameEnergyLayer* GameEnergyLayer::create() {
    auto* layer = engine::create<GameEnergyLayer>();
    if (!layer) return nullptr;
    // The callbacks hold a plain pointer to the layer, as m_purchase is the layer's own member.
    // The question page is already drawn when the empty Ask is returned.
    layer->m_purchase.setQuestion([layer](int cost, InputMessage* quote) {
        layer->onQuoted(cost, quote);
        return CoolDown::Ask{};
    });
    layer->m_purchase.setBought([layer](InputMessage*) { layer->onBought(); });
    // Registered for the dialog's life only: a reply after it was closed finds no handler.
    layer->m_handlers.on({CoolDown::kEnergy.quote, CoolDown::kEnergy.buy}, &GameEnergyLayer::onMsg);
    return layer;
}

bool GameEnergyLayer::init(bool question) {
    if (!initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    // Cleared before either page is drawn, so no pointer to an earlier page's box remains;
    // drawChoice sets it again.
    m_selectBox = nullptr;
    m_showsQuestion = question;
    if (question) {
        drawQuestion();
    } else {
        drawChoice();
    }
    return true;
}

void GameEnergyLayer::drawChoice() {
    engine::Size size = contentSize();
    engine::Label* prompt =
        place::label(this, "请选择购买的次数", place::kTextSize,
                     {.position = {size.width / 2, size.height - 70}, .anchor = {0.5f, 1}, .z = kLabelZ});
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kBoxImage);
    background->setPreferredSize(kBoxSize);
    m_selectBox =
        UISelectBox::create(background, engine::SpriteFrameCache::instance().spriteFrameByName(kArrowFrame));
    for (int count : kChoices) {
        std::string text = fmt::sprintf("%d次", count);
        m_selectBox->addOption(UIOption::create(text, text, place::kFont, kOptionSize));
    }
    m_selectBox->setIndex(0);
    m_selectBox->setAnchorPoint({0.5f, 1});
    // In the prompt's own coordinates, as the box is its child: centred, with its top 10 below the
    // prompt's lower edge.
    m_selectBox->setPosition(prompt->contentSize().width / 2, -10);
    prompt->addChild(m_selectBox);

    UIButtonObject* ok = UIButtonObject::createDefault(this, &GameEnergyLayer::onGetBuyClick, "确定");
    ok->setPosition(size.width / 2, 50);
    addChild(ok, 1);
}

void GameEnergyLayer::drawQuestion() {
    engine::Size size = contentSize();
    place::label(this, m_question, place::kTextSize,
                 {.position = {size.width / 2, size.height - 100}, .z = kLabelZ});
    UIButtonObject* ok = UIButtonObject::createDefault(this, &GameEnergyLayer::onBuyClick, "确定");
    ok->setPosition(size.width / 2, 50);
    addChild(ok, 1);
}

void GameEnergyLayer::onGetBuyClick(engine::Ref*, uint32_t) {
    int index = m_selectBox ? m_selectBox->getIndex() : 0;
    // The count comes from the position in the list, not from the option's text: index 0 buys 1,
    // index 1 buys 5 and index 2 buys 10. The entries of kChoices must follow the same steps, or
    // the text and the purchase would differ.
    m_purchases = index > 0 ? 5 * index : 1;
    m_purchase.quote({m_purchases});
}

void GameEnergyLayer::onBuyClick(engine::Ref*, uint32_t) {
    m_purchase.buy();
}

void GameEnergyLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() == CoolDown::kEnergy.quote) m_purchase.onQuote(message);
    if (message->getMsgId() == CoolDown::kEnergy.buy) m_purchase.onBuyReply(message);
}

void GameEnergyLayer::onQuoted(int cost, InputMessage* quote) {
    int energy = quote ? quote->getInt32() : 0;
    // Stored before init, since drawQuestion reads it; without a quote message the energy shows as
    // 0.
    m_question = fmt::sprintf("你确定花费%d元宝\n恢复%d点精力吗?", cost, energy);
    init(true);
}

void GameEnergyLayer::onBought() {
    init(false);
    GameScene::popMessage("购买成功!", place::kToastSize);
}
