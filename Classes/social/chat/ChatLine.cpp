#include "social/chat/ChatLine.h"

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "common/Markup.h"

namespace chat {

namespace {

// The channel tags with a name link; null for the kinds that show as system lines.
const char* channelTag(EChatType type) {
    switch (type) {
        case kChatPrivate:
            return "【私聊】";
        case kChatWorld:
            return "【全服】";
        case kChatForce:
            return "【势力】";
        case kChatRegion:
            return "【区域】";
        case kChatLegion:
            return "【帮派】";
        case kChatBattle:
            return "【战斗】";
        default:
            return nullptr;
    }
}

// Private, force, region and legion lines colour only their prefix.
bool colorsWholeLine(EChatType type) {
    return type != kChatPrivate && type != kChatForce && type != kChatRegion && type != kChatLegion;
}

}  // namespace

int rgbOf(EChatType type) {
    switch (type) {
        case kChatPrivate:
            return 0xE673D7;
        case kChatForce:
            return 0xFF00FF;
        case kChatRegion:
            return 0xFF7F00;
        case kChatLegion:
            return 0x00FF00;
        case kChatBattle:
            return 0xDCDC96;
        default:
            break;
    }
    if (type == kChatWorld || type == kChatBulletin || (type >= kChatNoticeFirst && type <= kChatNoticeLast))
        return 0xFFFF00;
    return 0xFFFFFF;
}

engine::Color3B colorOf(EChatType type) {
    int rgb = rgbOf(type);
    return engine::Color3B{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                           static_cast<uint8_t>(rgb)};
}

std::string encodeLinkName(std::string_view name) {
    std::string value(name);
    GameLabelTTF::StringReplace(value, "'", kApostropheCode);
    return value;
}

std::string decodeLinkName(std::string_view value) {
    std::string name(value);
    GameLabelTTF::StringReplace(name, kApostropheCode, "'");
    return name;
}

std::string lineMarkup(const ChatMsgDto& line) {
    // Names are the players' own choice: escaped, so that "<" or "&" in one neither cuts the line
    // nor plants a link. The content is the server's mark-up (item and report links live in it).
    std::string name = markupEscape(line.m_name);
    std::string prefix;
    if (const char* tag = channelTag(line.m_type)) {
        prefix =
            fmt::sprintf("<font color='#%X'>%s<a href='event:chat|%s' >%s</a></font>:", rgbOf(line.m_type),
                         tag, markupEscape(encodeLinkName(line.m_name)), name);
    } else {
        prefix = fmt::sprintf("【系统】%s:", name);
    }
    return prefix + line.m_content;
}

GameLabelTTF* createLineLabel(const ChatMsgDto& line, float width, float fontSize) {
    const char* font = line.m_type == kChatBulletin ? "Helvetica-Bold" : "Helvetica";
    GameLabelTTF* label = GameLabelTTF::create(lineMarkup(line), font, fontSize, width > 0 ? width : 0);
    if (label && colorsWholeLine(line.m_type)) label->setColor(colorOf(line.m_type));
    return label;
}

}  // namespace chat
