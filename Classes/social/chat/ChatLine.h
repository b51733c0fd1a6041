// The look of one chat line, shared by the chat window, the HUD's chat pop-up and bulletin strip
// and the camp-war screen: the channel's tag and the sender's name as a link in the channel's
// colour, then the line's own mark-up.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "social/chat/ChatMsgDto.h"

class GameLabelTTF;

namespace chat {

constexpr const char* kNameLinkKey = "event:chat";
constexpr const char* kMapPowerLinkKey = "event:mappower";
// An apostrophe would end the link's quoted target, so names carry it as this.
constexpr std::string_view kApostropheCode = "[000]";

engine::Color3B colorOf(EChatType type);
// 0xRRGGBB of the channel's colour.
int rgbOf(EChatType type);
// The name as a link value, and back.
std::string encodeLinkName(std::string_view name);
std::string decodeLinkName(std::string_view value);
// The mark-up of a line: prefix (tag and name link, or the system tag) and content.
std::string lineMarkup(const ChatMsgDto& line);
// A wrap width of 0 or less gives one line.
GameLabelTTF* createLineLabel(const ChatMsgDto& line, float width, float fontSize);

}  // namespace chat
