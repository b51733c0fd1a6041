/*
 * Shows two ranked lists next to each other and opens the reward rules of either one on request.
 * Entering the layer registers the handlers and asks for the lists; one reply fills both rows of
 * data and redraws both views. Rules text is fetched per board, kept in its own string and shown
 * in a pop-up. The board number ties this together: it is the button's tag, the key of the request
 * and the choice of the stored text.
 */
#include "legion/glory/GameGloryLayer.h"

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "legion/glory/GamePanelInfo.h"
#include "legion/window/LegionMessages.h"
#include "social/chat/GameChatScrollView.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr engine::Color3B kOrange{0xFF, 0x7F, 0};
constexpr int kLegionBoard = 0;
constexpr int kPlayerBoard = 1;
}  // namespace

// The reads follow the order of the fields in the message; moving one shifts all that come after
// it.
void readGloryRow(GloryRow& row, InputMessage* message) {
    row.m_rank = message->getInt32();
    row.m_name = message->getUTF8String();
    row.m_text = message->getUTF8String();
    row.m_score = message->getInt32();
}

GameGloryLayer* GameGloryLayer::create() {
    return engine::create<GameGloryLayer>();
}

bool GameGloryLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("本周榜单", win.width, win.height, true)) return false;
    build();
    return true;
}

void GameGloryLayer::build() {
    engine::Size win = contentSize();
    // Two boxes with margins of 10 at the sides and between them fill the width: at 960 each is
    // 465 wide, and they start at 10 and 485.
    engine::Size box{(win.width - 30) / 2, getInContentSize().height - 30};
    const char* captions[2] = {"帮派榜", "个人榜"};
    for (int i = 0; i < 2; ++i) {
        float x = 10 + (box.width + 10) * i;
        engine::Node* frame = look::framedBox(this, box, {x, 20});
        place::label(frame, captions[i], place::kTextSize, {.position = {box.width / 2, box.height - 20}},
                     kOrange);
        GameChatScrollView* view = GameChatScrollView::create({box.width - 20, box.height - 100});
        view->setPosition(x + 10, 80);
        // The view is a child of the layer, not of the frame, so its position includes the frame's
        // x.
        addChild(view, 1);
        (i == 0 ? m_legionView : m_playerView) = view;
        UIButtonObject* rules =
            UIButtonObject::createDefault(this, &GameGloryLayer::controlRules, "奖励说明");
        // controlRules reads this tag back as the board number.
        rules->setTag(i);
        rules->setPosition(i == 0 ? win.width / 4 : win.width * 3 / 4, 50);
        addChild(rules, 1);
    }
}

void GameGloryLayer::onEnter() {
    GameDialogBase::onEnter();
    // The handlers are registered before the request goes out, so that its reply finds them.
    // onExit clears them, and each new entry asks for the lists again.
    m_handlers.on({msg::kLegionGlory, msg::kLegionGloryRules}, &GameGloryLayer::onMsg);
    sendLocked(msg::kLegionGlory);
}

void GameGloryLayer::onExit() {
    m_handlers.clear();
    GameDialogBase::onExit();
}

void GameGloryLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeToplayer();
}

void GameGloryLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionGlory:
            // The legion list comes first in the message, and both lists must be read before
            // anything is drawn from them.
            readCountedList(m_legionRows, message, readGloryRow);
            readCountedList(m_playerRows, message, readGloryRow);
            drawList(m_legionView, m_legionRows, "荣耀");
            drawList(m_playerView, m_playerRows, "功勋");
            break;
        case msg::kLegionGloryRules: {
            int board = message->getInt32();
            if (board == kLegionBoard) m_legionRules = message->getUTF8String();
            if (board == kPlayerBoard) m_playerRules = message->getUTF8String();
            // A board the server does not know is drawn with the personal rules, so it answers
            // the personal board's request.
            int asked = board == kLegionBoard ? kLegionBoard : kPlayerBoard;
            // answer() stands first so that the request is settled even when the player has moved
            // on. If board 0 is asked and then board 1, the reply for 0 only stores its text, and
            // the reply for 1 opens the pop-up.
            if (m_rulesAsks.answer(asked) && m_rulesWanted == asked) {
                m_rulesWanted.reset();
                openRules(board);
            }
            break;
        }
        default:
            break;
    }
}

void GameGloryLayer::drawList(GameChatScrollView* view, const std::vector<GloryRow>& rows,
                              const char* scoreName) {
    if (!view) return;
    std::vector<GameLabelTTF*> lines;
    for (const GloryRow& row : rows) {
        std::string text =
            fmt::sprintf(" %d.<font color='#FFFF00'>%s</font>[%s]\n   %s:%d", row.m_rank,
                         markupEscape(row.m_name), markupEscape(row.m_text), scoreName, row.m_score);
        lines.push_back(GameLabelTTF::create(text, place::kFont, kLineFontSize));
    }
    view->resetContainerLines(lines);
}

void GameGloryLayer::controlRules(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) showRules(button->tag());
}

void GameGloryLayer::showRules(int board) {
    const std::string& rules = board == kLegionBoard ? m_legionRules : m_playerRules;
    // Empty text counts as not fetched yet, so a board whose rules came back empty is asked again
    // at the next press.
    if (!rules.empty()) {
        // Drops a wait for the other board, whose late reply would otherwise open a second pop-up
        // over this one.
        m_rulesWanted.reset();
        openRules(board);
        return;
    }
    m_rulesWanted = board;
    m_rulesAsks.askLocked(board, board);
}

void GameGloryLayer::openRules(int board) {
    GamePanelInfo* panel = GamePanelInfo::create(kRulesSize, true);
    GameLabelTTF* text = GameLabelTTF::create(board == kLegionBoard ? m_legionRules : m_playerRules,
                                              place::kFont, kLineFontSize);
    text->setAnchorPoint({0, 1});
    // The top-left corner of the text sits 60 below the upper edge of the 480-high panel.
    text->setPosition(20, 420);
    panel->panel()->addChild(text);
    GameLayerManager::addLayer(panel, false);
}
