// The kind of a chat line, which is also the channel a player writes in and the number of a tab
// of the chat window. The server may send kinds the client gives no meaning to; they are kept as
// they come and shown only under "all".
#pragma once

enum EChatType : int {
    kChatAll = 0,  // only as a tab: every line
    kChatPrivate = 1,
    kChatWorld = 2,  // the whole server
    kChatForce = 3,
    kChatRegion = 4,
    kChatLegion = 5,
    kChatBattle = 6,        // offered only while a battle screen opened the window
    kChatBulletin = 8,      // the HUD's scrolling bulletin strip
    kChatNoticeFirst = 12,  // 12 to 17: system notices, routed to tabs by kind
    kChatNoticeLast = 17,
};
