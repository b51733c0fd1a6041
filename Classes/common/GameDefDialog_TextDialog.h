// A server-described text with one or two buttons. A button answers with its id and value, and
// closes the window unless it is one that stays.
#pragma once

#include <optional>
#include <string_view>

#include "common/GameDefDialog.h"

class UIButtonObject;

class GameDefDialog_TextDialog : public GameDefDialog {
public:
    static constexpr float kTextMargin = 50;
    static constexpr float kButtonInset = 20;
    static constexpr int kFirstButtonTag = 1, kSecondButtonTag = 2;

    // Built, not pushed.
    static GameDefDialog_TextDialog* create(const TestDialog& dialog);
    // The same from its parts, with no time-out.
    static GameDefDialog_TextDialog* create(std::string_view title, std::string_view text,
                                            const std::optional<ShortBtn>& first,
                                            const std::optional<ShortBtn>& second, int width, int height);

    bool init(const TestDialog& dialog);
    const TestDialog& dialog() const { return m_dialog; }
    // The button with that tag, or null.
    UIButtonObject* button(int tag) const;

private:
    UIButtonObject* addButton(const ShortBtn& button, int tag, engine::Vec2 anchor, engine::Vec2 at);
    void onButton(engine::Ref* sender, uint32_t controlEvent);

    TestDialog m_dialog;
};
