/*
 * Draws one opened mail and turns a tap on a player's name in it into that player's card. init
 * only stores the mail, the size and a weak hold on the window; onEnter draws and onExit tears
 * down, so the panel is rebuilt each time it enters. A name link goes from onEvenCallBack to a
 * request in m_cardAsks, and onMsg opens the card once that request is answered. The buttons call
 * the window directly.
 */
#include "social/mail/GameMailInfoLayer.h"

#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "social/chat/ChatLine.h"
#include "social/chat/PlayerCard.h"
#include "social/mail/GameMailLayer.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"

GameMailInfoLayer* GameMailInfoLayer::create(const MailDetailDto& mail, engine::Size size,
                                             GameMailLayer* window) {
    return engine::create<GameMailInfoLayer>(mail, size, window);
}

bool GameMailInfoLayer::init(const MailDetailDto& mail, engine::Size size, GameMailLayer* window) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    m_mail = mail;
    m_window = engine::WeakRef<GameMailLayer>(window);
    return true;
}

void GameMailInfoLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kPlayerCard, &GameMailInfoLayer::onMsg);
    m_links.on(chat::kNameLinkKey);
    draw();
}

void GameMailInfoLayer::onExit() {
    m_handlers.clear();
    m_links.off();
    removeAllChildren();
    engine::Layer::onExit();
}

void GameMailInfoLayer::draw() {
    removeAllChildren();
    engine::Size size = contentSize();
    float boxX = 150, boxWidth = size.width - 170;
    float top = size.height - 20;
    struct Row {
        const char* caption;
        float height;
    };
    const Row rows[3] = {{"发件人", 50}, {"邮件主题", 50}, {"邮件内容", 350}};
    float y = top;
    engine::Node* boxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = look::framedBox(this, {boxWidth, rows[i].height}, {boxX, y - rows[i].height});
        place::label(this, rows[i].caption, place::kTextSize,
                     {.position = {boxX - 8, y - 25}, .anchor = {1, 0.5f}}, look::kCaption);
        // Rows of 50, 50 and 350 put the boxes' tops 0, 60 and 120 below the first.
        y -= rows[i].height + 10;
    }
    place::label(boxes[0], m_mail.senderName, place::kTextSize, {.position = {10, 25}, .anchor = {0, 0.5f}});
    place::label(boxes[1], m_mail.subject, place::kTextSize, {.position = {10, 25}, .anchor = {0, 0.5f}});
    // The content is the sender's mark-up: item and report links work from it.
    GameLabelTTF* content =
        GameLabelTTF::create(m_mail.content, place::kFont, place::kTextSize, size.width - 180);
    content->setAnchorPoint({0, 1});
    // Hangs from its top left corner, 10 below the top of the 350 box; starting 10 in, it ends at
    // the box's right edge.
    content->setPosition(10, 340);
    boxes[2]->addChild(content);

    GameMailLayer* window = m_window.get();
    // Without the window the mail still shows, but with no buttons, as they would have no target.
    if (!window) return;
    std::vector<UIButtonObject*> buttons;
    if (m_mail.mailType == mail::kPlayer) {
        buttons.push_back(
            UIButtonObject::createDefault(window, &GameMailLayer::controlReplayCallback, "回 复"));
    }
    buttons.push_back(
        UIButtonObject::createDefault(window, &GameMailLayer::controlBackCilckCallback, "返 回"));
    buttons.push_back(
        UIButtonObject::createDefault(window, &GameMailLayer::controlDeleteCheckedCallback, "删 除"));
    float x = size.width - 90;
    // Placed right to left from the last one: delete at width - 90, back at width - 240 and, for a
    // player's mail, reply at width - 390.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        (*it)->setPosition(x, 35);
        addChild(*it, 1);
        x -= 150;
    }
}

void GameMailInfoLayer::onEvenCallBack(TextEvent& event) {
    if (event.m_key != chat::kNameLinkKey) return;
    std::string name = chat::decodeLinkName(event.m_value);
    if (name.empty()) return;
    // Kept because the card is placed only when the answer comes, after this event is gone.
    m_linkPoint = event.m_point;
    m_cardAsks.askLocked(name, name);
}

void GameMailInfoLayer::onMsg(InputMessage* message) {
    // The id is tested first, so that another message never takes an answer from the book.
    if (message->getMsgId() != msg::kPlayerCard || !m_cardAsks.answer()) return;
    // The handler captures nothing, so it works even if this panel has gone before the card is
    // closed.
    chat::showPlayerCard(message, m_linkPoint, GameDetailsInfoLayer::CloseHandler([](engine::Ref*, uint32_t) {
                             GameLayerManager::removeToplayer();
                         }));
}

void GameMailInfoLayer::controlColsePlayerCallback(engine::Ref*, uint32_t) {
    GameLayerManager::removeToplayer();
}
