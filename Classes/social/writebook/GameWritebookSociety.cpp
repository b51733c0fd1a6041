/*
 * Builds the founding dialog: a drop-down pages through the shared model list, and picking an
 * option copies that model and redraws the panel of figures. initLayer draws the blank model first
 * and the list second, and the list at once chooses the first model of its page. The chosen id and
 * the shown copy are set together, so the create button checks the purse against the cost of the
 * same model it then sends. Paging and picking arrive through one handler, which tells them apart
 * by the option's value.
 */
#include "social/writebook/GameWritebookSociety.h"

#include <algorithm>
#include <charconv>

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace {
constexpr const char* kTitle = "创建书社";
constexpr const char* kModelPicture = "item/taicongyijie.png";
constexpr const char* kBoxFrame = "ui/UI_16.png";
constexpr const char* kArrow = "UI_10.png";
constexpr const char* kDescriptionFormat = "<font color='#%X'>描述:</font>%s";
constexpr int kCaptionRgb = 0xDCDC96;
constexpr engine::Color3B kOrange{0xFF, 0x7F, 0x00};
constexpr engine::Color3B kGreen{0x00, 0xFF, 0x00};
constexpr float kOptionSize = 23;
constexpr float kDescriptionWrap = 280;
// Above kFiguresZ, so the unfolded list covers the figures and the create button.
constexpr int kListZ = 5;
constexpr int kFiguresZ = 1;
}  // namespace

// Returns null when initLayer refuses, as it does for a null model list; an empty list still opens
// the dialog.
GameWritebookSociety* GameWritebookSociety::create(Models models) {
    auto* dialog = engine::create<GameWritebookSociety>();
    if (dialog && !dialog->initLayer(std::move(models))) return nullptr;
    return dialog;
}

bool GameWritebookSociety::initLayer(Models models) {
    if (!models || !initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    m_models = std::move(models);
    place::sprite(this, kModelPicture, {.position = {28, kHeight - 80}, .anchor = {0, 1}, .z = kFiguresZ});
    UIButtonObject* create =
        UIButtonObject::createDefault(this, &GameWritebookSociety::controlCreateEvent, kTitle);
    create->setPosition(kWidth / 2, 45);
    addChild(create, kFiguresZ);
    // The blank record shows zeros and no description; this is what stays on screen when there are
    // no models.
    drawByCahceData(m_shown);
    drawSelectBox();
    return true;
}

void GameWritebookSociety::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

// Rebuilds the whole drop-down for m_optionPage, at opening and after each paging option. Every
// rebuild with models also moves the choice to the first model of the page.
void GameWritebookSociety::drawSelectBox() {
    if (m_selectBox) m_selectBox->removeFromParent();
    m_selectBox = nullptr;
    int count = static_cast<int>(m_models->size());
    if (count == 0) return;
    // The list is shared and may have another length by now, so the page is held to one that
    // exists. With 12 models, page 4 would start at index 15 and falls back to page 3, which shows
    // indices 10 and 11.
    m_optionPage = std::max(1, m_optionPage);
    while (m_optionPage > 1 && m_optionPage * kPerPage - kPerPage >= count) --m_optionPage;
    int first = m_optionPage * kPerPage - kPerPage;
    int end = std::min(count, first + kPerPage);

    m_selectBox = UISelectBox::create(place::sprite(kBoxFrame),
                                      engine::SpriteFrameCache::instance().spriteFrameByName(kArrow), this,
                                      &GameWritebookSociety::menuSelectChangeEvent);
    m_selectBox->setAnchorPoint({0, 0.5f});
    m_selectBox->setPosition(125, kHeight - 105);
    m_selectBox->setLabelFont(place::kFont, kOptionSize);
    addChild(m_selectBox, kListZ);
    auto pager = [](const char* value, const char* text) {
        UIOption* option = UIOption::create(value, text, place::kFont, kOptionSize);
        option->setColor(kGreen);
        return option;
    };
    if (m_optionPage > 1) m_selectBox->addOption(pager(kPreviousValue, "上一页"));
    for (int i = first; i < end; ++i) {
        const BooksModelDto& model = (*m_models)[static_cast<std::size_t>(i)];
        m_selectBox->addOption(UIOption::create(fmt::sprintf("%d", model.modelId),
                                                fmt::sprintf("%s(%d)", model.modelName, model.modelLevel),
                                                place::kFont, kOptionSize));
    }
    // On later pages option 0 is the pager, so the first model sits at index 1.
    m_selectBox->setIndex(m_optionPage > 1 ? 1 : 0);
    showByValueId((*m_models)[static_cast<std::size_t>(first)].modelId);
    if (end < count) m_selectBox->addOption(pager(kNextValue, "下一页"));
    // Paging keeps the list open.
    if (m_reopenList) m_selectBox->switchShowOrHidePanel();
}

// An id that is unknown or not positive leaves the choice and the figures as they were.
void GameWritebookSociety::showByValueId(int modelId) {
    auto found = std::find_if(m_models->begin(), m_models->end(),
                              [modelId](const BooksModelDto& model) { return model.modelId == modelId; });
    if (found == m_models->end() || found->modelId <= 0) return;
    m_chosenModelId = found->modelId;
    // A copy, so the figures and the cost stay those the player saw even if the shared list is
    // refilled.
    m_shown = *found;
    drawByCahceData(m_shown);
}

void GameWritebookSociety::drawByCahceData(const BooksModelDto& model) {
    // All figures hang under one node, so removing it clears the previous model in one step.
    if (m_figures) m_figures->removeFromParent();
    m_figures = engine::Node::create();
    addChild(m_figures, kFiguresZ);
    place::label(m_figures, fmt::sprintf("%d级", model.modelLevel), place::kTextSize,
                 {.position = {130, kHeight - 143}, .anchor = {0, 0.5f}}, kOrange);
    const char* captions[] = {"造价", "卖价", "成功", "暴击"};
    int values[] = {model.buildCost, model.sellPrice, model.successRate, model.critRate};
    // The rows step down by 32 from 518 - 198, giving y = 320, 288, 256 and 224.
    for (int i = 0; i < 4; ++i) {
        look::captionValue(m_figures, captions[i], fmt::sprintf("%d", values[i]), 130,
                           kHeight - 198 - i * 32.f);
    }
    engine::Node* box = look::framedBox(m_figures, {300, 110}, {(kWidth - 300) / 2, 88});
    // The description is the server's own mark-up; it is an argument, never the format.
    std::string text = model.modelId > 0 ? fmt::sprintf(kDescriptionFormat, kCaptionRgb, model.description)
                                         : fmt::sprintf(kDescriptionFormat, kCaptionRgb, "");
    GameLabelTTF* description = GameLabelTTF::create(text, place::kFont, place::kToastSize, kDescriptionWrap);
    description->setAnchorPoint({0, 1});
    description->setPosition(10, 110 - 8 - description->contentSize().height);
    box->addChild(description);
}

void GameWritebookSociety::menuSelectChangeEvent(engine::Ref* sender) {
    auto* option = dynamic_cast<UIOption*>(sender);
    if (!option) return;
    // Set before the redraws below: the box built at opening stays folded, while one rebuilt by
    // paging unfolds.
    m_reopenList = true;
    const std::string& value = option->getValue();
    if (value == kPreviousValue) {
        --m_optionPage;
        drawSelectBox();
    } else if (value == kNextValue) {
        ++m_optionPage;
        drawSelectBox();
    } else {
        int modelId = 0;
        // Text that is not a number leaves modelId at 0, which showByValueId ignores.
        std::from_chars(value.data(), value.data() + value.size(), modelId);
        showByValueId(modelId);
    }
}

void GameWritebookSociety::controlCreateEvent(engine::Ref*, uint32_t) {
    // A tap meant for an option of the open list must not found a society.
    if (m_selectBox && m_selectBox->isOn()) return;
    // Still 0 when the dialog opened with no models, where there is no select box either.
    if (m_chosenModelId < 1) {
        GameScene::popMessage("请选择要创建的一项", place::kToastSize);
        return;
    }
    if (!GameLayerManager::checkCoin(this, m_shown.buildCost)) return;
    // The dialog closes right after sending and does not wait for the answer.
    sendLocked(msg::kWritebookCreate, m_chosenModelId);
    GameLayerManager::removeLayer(this, false);
}
