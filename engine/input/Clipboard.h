// The system clipboard's text. The host installs the real one; without a host (tests) the text
// lives in memory.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    static Clipboard& instance();
    void setText(std::string_view text);
    std::string text() const;
    // The host's access to the system clipboard.
    void setBackend(std::function<void(std::string_view)> set, std::function<std::string()> get);

private:
    std::string m_text;
    std::function<void(std::string_view)> m_set;
    std::function<std::string()> m_get;
};

}  // namespace engine
