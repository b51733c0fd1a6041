// The game's copy and paste of mark-up. Copying an item or report link puts only a short key
// ("[0]", "[1]", ...) on the system clipboard and keeps the mark-up here; what the player pastes
// into a text field is expanded back before it is shown or sent. Only the latest key expands.
#pragma once

#include <string>
#include <string_view>

class GamePasteboard {
public:
    // Keeps `text` under a fresh key and puts the key on the system clipboard.
    static void setPastebordString(std::string_view text);
    // Replaces every occurrence of the latest key in `text` by the text kept for it.
    static void formatString(std::string& text);
    // The system clipboard's text.
    static std::string getPastebordString();
    // Forgets the kept text and restarts the keys (tests start each case afresh).
    static void reset();

    static std::string m_key;
    static std::string m_value;
    static int m_id;
};
