/*
 * Reads the reply into a PlayerDto, formats five lines of font markup from it and builds the tip
 * at the given point, then adds the head and hands the tip to the layer manager. Without a tip, no
 * head is made and nothing is shown.
 */
#include "social/chat/PlayerCard.h"

#include <fmt/printf.h>

#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "common/records/PlayerDto.h"

namespace chat {

GameDetailsInfoLayer* showPlayerCard(InputMessage* message, engine::Vec2 point,
                                     GameDetailsInfoLayer::CloseHandler close) {
    PlayerDto card;
    readPlayerDto(card, message);
    // Every text of the card is the player's own or the server's plain text: shown as written.
    std::string text = fmt::sprintf(
        "<font color='#00FF00'>名称:</font>%s\n<font color='#00FF00'>等级:</font>%d\n"
        "<font color='#00FF00'>称号:</font>%s\n<font color='#00FF00'>帮派:</font>%s\n"
        "<font color='#00FF00'>位置:</font>%s",
        markupEscape(card.m_playerName), card.level(), markupEscape(card.title()),
        markupEscape(card.legionName()), markupEscape(card.location()));
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(std::move(close), point, text, 310.f, 23);
    if (!tip) return nullptr;
    GameGeneralHeadMenuItem* head = GameGeneralHeadMenuItem::create(card.m_playerId, card.headImage());
    // Anchoring by the lower right corner keeps the head 4 from the tip's right and bottom edges,
    // whatever the head's size.
    head->setAnchorPoint({1, 0});
    head->setPosition(tip->contentSize().width - 4, 4);
    tip->addChild(head, 1);
    GameLayerManager::addLayer(tip, false);
    return tip;
}

}  // namespace chat
