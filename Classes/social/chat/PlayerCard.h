// Another player's card, from the reply to the card request (a `PlayerDto`): name, level, title,
// legion and location beside the player's head, shown where the player tapped his name. The chat
// window and the mail window both show it.
#pragma once

#include "common/GameDetailsInfoLayer.h"

class InputMessage;

namespace chat {

// Reads the reply and pushes the card; `close` is told by its close button. Null when the card
// could not be made.
GameDetailsInfoLayer* showPlayerCard(InputMessage* message, engine::Vec2 point,
                                     GameDetailsInfoLayer::CloseHandler close);

}  // namespace chat
