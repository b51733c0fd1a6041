/*
 * Lays out up to kMaxModes radios with their prices, row by row from the top, and reads a mode's
 * id back out of a radio. The id travels as the radio's text: lay formats it and valueOf parses it
 * in the selector's handler.
 */
#include "general/common/ModeRadios.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "common/Place.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace moderadios {
namespace {
constexpr float kCaptionFont = 23.8f;
constexpr engine::Color3B kCyan{0, 255, 255};
// The price follows the mode's caption with a small gap.
constexpr float kPriceGap = 8;
constexpr std::size_t kMaxModes = 20;
}  // namespace

int lay(engine::Node* panel, float width, const std::vector<Mode>& modes, const Layout& layout, int selected,
        engine::Ref* target, const UIControl::Selector& selector) {
    // Settled before the loop, which compares each id with it.
    if (std::none_of(modes.begin(), modes.end(), [selected](const Mode& m) { return m.id == selected; }))
        selected = modes.empty() ? 0 : modes.front().id;
    UIRadioGroup* group = UIRadioGroup::create();
    float y = layout.top;
    for (std::size_t i = 0; i < modes.size() && i < kMaxModes; ++i) {
        const Mode& mode = modes[i];
        // Even positions open a row: with top 300 and rowStep 50, modes 0 and 1 sit at y 250,
        // modes 2 and 3 at 200.
        if (i % 2 == 0) y -= layout.rowStep;
        UIRadio* radio = UIRadio::create(fmt::format("{}", mode.id), target, selector, 0, mode.name);
        radio->setLabelFontSize(kCaptionFont);
        radio->setLabelColor(kCyan);
        radio->setLabelAlgin(kSwitchLabelRight);
        radio->setAnchorPoint({0, 0.5f});
        // With a width of 600 the left column starts at 40 and the right one at 340.
        float x = static_cast<float>(i % 2) * width / 2 + 40;
        radio->setPosition(x, y);
        group->addRadio(radio);
        panel->addChild(radio, 1);
        if (mode.id == selected) radio->setOn(true);
        place::label(
            panel, mode.price, layout.priceFont,
            {.position = {x + radio->contentSize().width + kPriceGap, y + 5}, .anchor = {0, 0.5f}, .z = 1},
            mode.priceColour);
    }
    return selected;
}

int valueOf(engine::Ref* sender) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return 0;
    const std::string& value = radio->getValue();
    int id = 0;
    std::from_chars(value.data(), value.data() + value.size(), id);
    return id;
}

}  // namespace moderadios
