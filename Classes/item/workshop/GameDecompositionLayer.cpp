/*
 * Draws the dialog for breaking one equipment down and sends the player's choice to the server.
 * The item, the mode list and the rate row are drawn from top to bottom, and each part starts from
 * the height where the one above it ended. The radio and checkbox callbacks store the choice in
 * m_mode and m_sureSuccess, which the button's handler reads when it asks. Prices, rate and modes
 * are read through a pointer to the workshop's Decomposition, so that object must outlive the
 * dialog.
 */
#include "item/workshop/GameDecompositionLayer.h"

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/util/QualityColor.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "item/workshop/WorkshopParts.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

using namespace workshop;

namespace {
constexpr const char* kTitle = "分解装备";
// The mode panel is kept short enough that the rate row below it clears the button.
constexpr float kInset = 20, kImageBelowTop = 70, kModePanelHeight = 140, kRatePanelHeight = 130, kGap = 10;
}  // namespace

GameDecompositionLayer* GameDecompositionLayer::create(EquipDto* equip, Decomposition& decomposition,
                                                       GameUPgradesLayer* window) {
    return engine::create<GameDecompositionLayer>(equip, decomposition, window);
}

GameDecompositionLayer::GameDecompositionLayer() {
    m_handlers.on(msg::kDecompose, &GameDecompositionLayer::onMsg);
}

GameDecompositionLayer::~GameDecompositionLayer() = default;

bool GameDecompositionLayer::init(EquipDto* equip, Decomposition& decomposition, GameUPgradesLayer* window) {
    if (!equip || !initWithConfig(kTitle, kNarrowWidth, kHeight, true)) return false;
    m_equip = equip;
    m_decomposition = &decomposition;
    keep(window, nullptr, equip);
    build();
    return true;
}

// Gives null for the starting -1 and for an index past the end of a list that has become shorter,
// so callers test it. The pointer goes into the vector and is good only until the list changes.
const FenjieModelDto* GameDecompositionLayer::mode() const {
    if (m_mode < 0 || m_mode >= static_cast<int>(m_decomposition->modes.size())) return nullptr;
    return &m_decomposition->modes[static_cast<std::size_t>(m_mode)];
}

void GameDecompositionLayer::build() {
    drawRate(drawModes(drawItem() - 16) - kGap);
}

float GameDecompositionLayer::drawItem() {
    const float H = height();
    const EquipDto& e = *m_equip;
    engine::Vec2 imageAt{kInset, H - kImageBelowTop};
    engine::Sprite* image =
        place::sprite(this, itemPicture(e.m_icon), {.position = imageAt, .anchor = {0, 1}, .z = 1});
    engine::Size size = image->contentSize();
    float x = imageAt.x + size.width + 10;
    engine::Label* name =
        place::label(this, levelAndName(e), kNameSize, {.position = {x, imageAt.y}, .anchor = {0, 1}, .z = 1},
                     getQualityColor(e.m_quality));
    float y = imageAt.y - name->contentSize().height;
    y = captionLine(this, "属性",
                    fmt::sprintf("%s<font color='#ff00'>+%d</font>", e.getAttributeString(), e.temperBonus()),
                    {x, y});
    captionLine(this, "家将", e.wearerName().empty() ? std::string("暂无") : e.wearerName(), {x, y - 4});
    return powerBadge(this, {imageAt.x, imageAt.y - size.height - 4}, e.m_power);
}

float GameDecompositionLayer::drawModes(float top) {
    const float W = width();
    const float ph = kModePanelHeight;
    UIPanelColor* box = panel(this, {W - 2 * kInset, ph}, {W / 2, top}, {0.5f, 1});
    const auto& modes = m_decomposition->modes;
    // An empty list still takes the panel's full height, so the rate row stays where it is. mode()
    // is then null and the button sends nothing.
    if (modes.empty()) return top - ph;
    // Picks the first mode at the start or when the old index no longer fits; a valid choice
    // survives a redraw.
    if (!mode()) m_mode = 0;
    std::vector<float> rows =
        modeRadios(box, modes, m_mode, this, &GameDecompositionLayer::onSlectModel, engine::colors::kWhite);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (modes[i].price > 0) {
            place::label(box, "(获得更多晶石)", kTextSize, {.position = {150, rows[i]}, .anchor = {0, 0.5f}},
                         kOrange);
        }
    }
    return top - ph;
}

void GameDecompositionLayer::drawRate(float top) {
    const float W = width();
    const float ph = kRatePanelHeight;
    UIPanelColor* box = panel(this, {W - 2 * kInset, ph}, {W / 2, top}, {0.5f, 1});
    const Decomposition& d = *m_decomposition;
    float boxY = ph - 28;
    UICheckBox* sure =
        UICheckBox::createDefault("", this, &GameDecompositionLayer::onChangeTheProbability, 0, "");
    sure->setAnchorPoint({0, 0.5f});
    sure->setPosition(10, boxY);
    sure->setOn(m_sureSuccess);
    box->addChild(sure);
    place::label(box, fmt::sprintf("花费%d元宝100%%成功", d.surePrice), kTextSize,
                 {.position = {70, boxY}, .anchor = {0, 0.5f}}, kGreen);
    engine::Label* caption =
        place::label(box, "成功率", kTextSize, {.position = {10, boxY - 22}, .anchor = {0, 1}});
    // The caption hangs from its top edge, so half its height leads to its centre, where the rate
    // is lined up. In the 130 high panel the caption's top is at 80, and a 20 high caption gives
    // 70.
    float middle = boxY - 22 - caption->contentSize().height / 2;
    m_rateLabel = rateRow(box, {140, middle}, {1, 0.5f}, m_sureSuccess ? 100 : d.rate, d.trend);

    UIButtonObject* button =
        UIButtonObject::createDefault(this, &GameDecompositionLayer::onDecomposition, "分解");
    button->setAnchorPoint({0, 0});
    button->setPosition(30, 28);
    addChild(button, 1);
    engine::Size size = button->contentSize();
    place::label(this, "需成功率90%以上", kTextSize,
                 {.position = {30 + size.width + 10, 28 + size.height / 2}, .anchor = {0, 0.5f}, .z = 1});
}

void GameDecompositionLayer::onSlectModel(engine::Ref* sender, uint32_t) {
    if (auto* radio = dynamic_cast<engine::Node*>(sender)) m_mode = radio->tag();
}

// Just the shown number changes to 100 or back; the workshop's rate stays as it was and is what
// onDecomposition() sends.
void GameDecompositionLayer::onChangeTheProbability(engine::Ref* sender, uint32_t) {
    auto* box = dynamic_cast<UICheckBox*>(sender);
    if (!box) return;
    m_sureSuccess = box->isOn();
    if (m_rateLabel) m_rateLabel->setString(fmt::sprintf("%d", m_sureSuccess ? 100 : m_decomposition->rate));
}

void GameDecompositionLayer::onDecomposition(engine::Ref*, uint32_t) {
    const FenjieModelDto* chosen = mode();
    if (!chosen) return;
    int modeId = chosen->id;
    // An unticked box counts as price 0: with a sure price of 50 and a mode price of 20 the check
    // gets 0 and 20, or 50 and 20 once ticked. A refusal sends nothing.
    if (!checkEachGold(this, {m_sureSuccess ? m_decomposition->surePrice : 0, chosen->price})) return;
    m_decomposeAsks.askLocked(m_equip->m_uid, m_equip->m_uid, m_decomposition->rate, m_sureSuccess, modeId);
}

void GameDecompositionLayer::onMsg(InputMessage* message) {
    if (!m_decomposeAsks.answer()) {
        // Another item is gone: the workshop lists what is left, and this dialog's item stays.
        if (GameUPgradesLayer* workshop = window()) workshop->callGetList();
        return;
    }
    // Read to move past it: the crystal count is the second number.
    message->getInt32();
    int crystals = message->getInt32();
    if (message->overrun()) return;
    // close() may drop the last reference to this dialog, so self keeps it alive to the end of the
    // method, and the window is fetched while the dialog is still open.
    engine::RefPtr<GameDecompositionLayer> self(this);
    engine::RefPtr<GameUPgradesLayer> workshop(window());
    close();
    if (workshop) workshop->callGetList();
    GameScene::popMessage(fmt::sprintf("分解获得晶石X%d", crystals), kTextSize);
}
