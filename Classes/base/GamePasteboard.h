// The clipboard bridge that lets mark-up survive a copy and paste: the clipboard gets a short key
// ("[0]", "[1]" ...) and the full text stays here, so that edit boxes can turn a pasted key back
// into the copied item link.
#pragma once

#include <string>

class GamePasteboard {
public:
    // Keeps `text` under a new key and puts the key alone on the system clipboard, which the
    // application's Java part owns.
    static void setPastebordString(const std::string& text);
    // The system clipboard's text, "" when the Java part cannot tell.
    static std::string getPastebordString();
    // Replaces every occurrence of the latest key in `text` by the text it stands for.
    static void formatString(std::string& text);

    static std::string m_key;
    static std::string m_value;
    static int m_id;
};
