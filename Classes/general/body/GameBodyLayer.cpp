/*
 * Runs the body window as a loop of requests and replies. Entering registers the handlers, asks
 * for the state and builds the layout; the state reply is stored and then drawn. Action buttons
 * only send a request, whose reply is shown as a toast and followed by a new state request, so the
 * numbers change only through the state reply. The stars, the pointer and every redraw all go
 * through selectStage, which picks the panel to offer. m_scriptureMode carries the wish to stay on
 * the scripture from an upgrade's reply to the next stage drawn.
 */
#include "general/body/GameBodyLayer.h"

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/TypedNumber.h"
#include "common/GameDialogConfirm.h"
#include "common/Request.h"
#include "common/util/PlatformFunctions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "ui/UIProgressBar.h"

namespace {
constexpr float kToast = 19.8f;

// The count typed into a count box, where an empty box counts as 0; a text that is no count is
// refused with a toast. A closed box has no count.
std::optional<int> typedCount(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::optional<int> count = text->empty() ? 0 : typedNumber(*text);
    if (!count) GameScene::popMessage(kRefusedNumber, kToast);
    return count;
}
}  // namespace

GameBodyLayer* GameBodyLayer::create() {
    return engine::create<GameBodyLayer>();
}

bool GameBodyLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    return initWithConfig("肉身", win.width, win.height, true);
}

BodyMaxima& GameBodyLayer::maxima() {
    // Shared by all windows and not cleared on exit; it holds zeros until a reply brings a
    // complete text.
    static BodyMaxima table{};
    return table;
}

void GameBodyLayer::onEnter() {
    GameDialogBase::onEnter();
    // Registered before the request goes out, so that its reply finds a handler.
    m_handlers.on(msg::kBodyInfo, &GameBodyLayer::responeBodyInfo);
    m_handlers.on({msg::kBodyTakePills, msg::kBodyBreak}, &GameBodyLayer::responeJuQiDanFuYong);
    m_handlers.on(msg::kBodyScripture, &GameBodyLayer::responeBodyShenjiInfo);
    sendLocked(msg::kBodyInfo);
    buildLayout();
}

void GameBodyLayer::onExit() {
    m_handlers.clear();
    // The frame stays for the next entry; only what the state drew goes.
    if (m_content) m_content->removeFromParent();
    // The removed nodes may be gone, so both pointers are cleared. With m_content null, panel
    // returns null and drawing stops early.
    m_content = nullptr;
    m_stagePicture = nullptr;
    GameDialogBase::onExit();
}

// ---- Replies ----

void GameBodyLayer::responeBodyInfo(InputMessage* message) {
    readBodyState(m_state, message);
    // A reply without the text, or with one that does not parse, leaves the earlier table in use.
    if (!m_state.maxima.empty()) parseBodyMaxima(m_state.maxima, maxima());
    m_hasState = true;
    bodyStateInfo();
}

void GameBodyLayer::responeJuQiDanFuYong(InputMessage* message) {
    GameScene::popMessage(message->getUTF8String(), kToast);
    sendLocked(msg::kBodyInfo);
}

void GameBodyLayer::responeBodyShenjiInfo(InputMessage* message) {
    // The reload keeps the scripture in view only for a player still on it: one who turned to a
    // stage while a slow upgrade was on its way, or opened the window again, stays where he is.
    m_scriptureMode = panelShown(kScriptureTag);
    GameScene::popMessage(message->getUTF8String(), kToast);
    sendLocked(msg::kBodyInfo);
}

// ---- Stages ----

void GameBodyLayer::starButtonCallBack(engine::Ref* sender, uint32_t event) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) selectStage(button->tag(), event);
}

void GameBodyLayer::selectStage(int s, uint32_t event) {
    if (!m_content || s < 0 || s >= body::kStageCount) return;
    // Stages not yet reached are refused before anything changes, so the earlier selection stays
    // on screen.
    if (s > m_state.stage) {
        GameScene::popMessage("未突破至该阶段", kToast);
        return;
    }
    m_selected = s;
    if (engine::Node* p = pointer()) {
        // A turn still running would compete with the new one for the angle.
        p->stopAllActions();
        // Stage 0 gives -90, stage 3 gives 45 and stage 7 gives 225.
        p->runAction(engine::RotateTo::create(0.3f, static_cast<float>(s * 45 - 90)));
    }
    if (m_stagePicture) m_stagePicture->setVisible(false);
    if (engine::Node* wheel = m_content->getChildByTag(kWheelTag))
        setLabel(wheel, kStageNameTag, body::kStageNames[s]);
    bool current = s == m_state.stage;
    if (current && !m_scriptureMode) {
        // The last attribute decides the panel: once it is at its maximum, breaking through
        // replaces taking pills.
        bool breakThrough = m_state.attribute(6).full();
        showPanel(kBreakTag, breakThrough);
        showPanel(kTakeTag, !breakThrough);
    }
    bool longForm = event == kPointerEvent || m_scriptureMode;
    for (int i = 0; i < body::kAttributeCount; ++i) {
        UIProgressBar* bar = attributeBar(i);
        if (!bar) continue;
        BodyAttribute a = m_state.attribute(i);
        std::string text;
        if (current) {
            // With a maximum of 0 the bar keeps its percentage, which avoids dividing by zero.
            if (a.maximum != 0)
                bar->setPercentage(static_cast<float>(static_cast<long long>(a.value) * 100 / a.maximum));
            text = longForm ? fmt::sprintf("%d/%d    +%d", a.value, a.maximum, a.bonus)
                            : fmt::sprintf("%d/%d", a.value, a.maximum);
            // At the last stage there is nothing left to break through to, so the picture replaces
            // the panel chosen above.
            if (i == 6 && m_state.stage == body::kLastStage && a.full() && !m_scriptureMode) {
                showStagePicture(s);
                showPanel(kTakeTag, false);
                showPanel(kBreakTag, false);
            }
        } else {
            // For a stage already passed, the value and the maximum are both the table's entry,
            // and the bar is full.
            int t = maxima()[s][i];
            bar->setPercentage(100);
            text = event == kPointerEvent ? fmt::sprintf("%d/%d    +%d", t, t, a.bonus)
                                          : fmt::sprintf("%d/%d", t, t);
            showStagePicture(s);
            showPanel(kTakeTag, false);
            showPanel(kBreakTag, false);
        }
        setLabel(bar, 1, text);
    }
    if (m_scriptureMode) {
        showPanel(kScriptureTag, true);
        // The flag holds for one drawing only; the next selection closes the scripture panel
        // again.
        m_scriptureMode = false;
    } else {
        showPanel(kScriptureTag, false);
    }
}

void GameBodyLayer::rouShenZhenJinCallBack(engine::Ref*, uint32_t) {
    showZorpLog(fmt::sprintf("curntLevel=%d", m_state.stage));
    // Stages count from 0, so 2 is the third stage and the scripture opens at 3, the fourth.
    if (m_state.stage <= body::kScriptureAfterStage) {
        GameScene::popMessage("突破至第四阶段开启真经", kToast);
        return;
    }
    // Has to come first: it hides the scripture panel and may bring up another one, which the
    // lines after it reverse.
    selectStage(m_state.stage, kPointerEvent);
    if (m_stagePicture) m_stagePicture->setVisible(false);
    showPanel(kTakeTag, false);
    showPanel(kBreakTag, false);
    showPanel(kScriptureTag, true);
}

// ---- Actions ----

void GameBodyLayer::fuYongButtonCallBack(engine::Ref*, uint32_t) {
    sendLocked(msg::kBodyTakePills, modeOf(m_goldForPills), 1);
}

void GameBodyLayer::tuPoButtonCallBack(engine::Ref*, uint32_t) {
    sendLocked(msg::kBodyBreak, modeOf(m_goldForMarrow), 1);
}

void GameBodyLayer::rouShenShenJiCallBack(engine::Ref*, uint32_t) {
    sendLocked(msg::kBodyScripture, modeOf(m_goldForScripture));
}

void GameBodyLayer::fuYiJianYongButtonCallBack(engine::Ref*, uint32_t) {
    GameDialogConfirm* box =
        GameDialogConfirm::create("请输入你要服用的次数：", this, &GameBodyLayer::callSellNumBack,
                                  engine::EditBoxInputMode::Number, kCountMaxLength);
    if (box) box->setText("0");
}

void GameBodyLayer::yiJianTuButtonCallBack(engine::Ref*, uint32_t) {
    GameDialogConfirm* box =
        GameDialogConfirm::create("请输入你要突破的次数：", this, &GameBodyLayer::callSellNum,
                                  engine::EditBoxInputMode::Number, kCountMaxLength);
    if (box) box->setText("0");
}

void GameBodyLayer::callSellNumBack(engine::Node*, std::optional<std::string> text) {
    // An empty box yields 0, which is still a count and is sent; only a closed box or a refused
    // text sends nothing.
    if (std::optional<int> count = typedCount(text))
        sendLocked(msg::kBodyTakePills, modeOf(m_goldForPills), *count);
}

void GameBodyLayer::callSellNum(engine::Node*, std::optional<std::string> text) {
    if (std::optional<int> count = typedCount(text))
        sendLocked(msg::kBodyBreak, modeOf(m_goldForMarrow), *count);
}
