/*
 * Builds a bar out of mirrored halves of the same two pictures and drives it with a single
 * percentage. init must come first, as it makes the label and the two progress timers that
 * setInitData writes to. setButtonData replaces the row of buttons, and a tap on one of them hands
 * its powerId to the selector given to init.
 */
#include "world/experience/GameExperiencControl.h"

#include <algorithm>

#include <fmt/format.h>

#include "ui/UIButtonObject.h"

namespace {
constexpr const char* kFrame = "GUI_001.png";
constexpr const char* kBar = "GUI_002.png";
constexpr float kLabelDrop = 15;
constexpr float kCaptionSize = 27.8f;
constexpr uint32_t kTouchUpInside = 32;
}  // namespace

bool GameExperiencControl::init(Selector selector) {
    if (!engine::Layer::init()) return false;
    m_selector = std::move(selector);
    engine::Sprite* left = engine::Sprite::createWithSpriteFrameName(kFrame);
    engine::Sprite* right = engine::Sprite::createWithSpriteFrameName(kFrame);
    right->setFlipX(true);
    engine::Size half = left->contentSize();
    setContentSize({half.width * 2, half.height});
    left->setAnchorPoint({0, 0});
    right->setAnchorPoint({0, 0});
    right->setPosition(half.width, 0);
    addChild(left, 0);
    addChild(right, 0);

    // The bar fills outward from the middle: the left half grows leftwards, the right rightwards.
    auto bar = [&](bool toRight) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(kBar);
        picture->setFlipX(!toRight);
        auto* timer = engine::ProgressTimer::create(picture);
        timer->setType(engine::ProgressTimerType::Bar);
        // The midpoint is the edge the bar grows from. The left half has it at x = 1 and is
        // anchored there too, so both halves start from the same middle line.
        timer->setMidpoint({toRight ? 0.f : 1.f, 0});
        timer->setBarChangeRate({1, 0});
        engine::Size size = picture->contentSize();
        timer->setAnchorPoint({toRight ? 0.f : 1.f, 0.5f});
        timer->setPosition(half.width, half.height / 2);
        (void)size;
        addChild(timer, 1);
        return timer;
    };
    m_left = bar(false);
    m_right = bar(true);
    m_label = engine::Label::create("", "Helvetica", 23.8f);
    m_label->setAnchorPoint({0.5f, 1});
    m_label->setPosition(half.width, half.height - kLabelDrop);
    addChild(m_label, 2);
    return true;
}

// Percentages outside 0 to 100 are clamped. The left half shows the first 50 points and the right
// half the rest, each at double scale: 30 gives 60 and 0, 75 gives 100 and 50.
void GameExperiencControl::setInitData(std::string_view name, int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent > 99) percent = 100;
    m_label->setString(fmt::format("{}({}%)", name, percent));
    m_left->setPercentage(static_cast<float>(2 * std::min(percent, 50)));
    m_right->setPercentage(percent < 51 ? 0.f : static_cast<float>(std::min(100, 2 * (percent - 50))));
}

float GameExperiencControl::leftPercent() const {
    return m_left->percentage();
}

float GameExperiencControl::rightPercent() const {
    return m_right->percentage();
}

void GameExperiencControl::setButtonData(const std::vector<PowerDto>& powers) {
    // Clearing by tag removes the earlier buttons but leaves the frame, the timers and the label,
    // so this can be called again with new powers.
    removeAllChildrenByTag(kButtonTag);
    std::size_t count = std::min<std::size_t>(powers.size(), 3);
    float middle = contentSize().width / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const PowerDto& power = powers[i];
        int id = power.powerId;
        UIButtonObject* button = UIButtonObject::createDefault(
            this,
            [this, id](engine::Ref* sender, uint32_t event) {
                if (event == kTouchUpInside && m_selector) m_selector(sender, id);
            },
            "");
        button->setButtonLabel(power.caption, "Helvetica-Bold", kCaptionSize);
        button->setRegisterWithTouchDispatcher(kButtonPriority);
        engine::Size size = button->contentSize();
        // Offsets are in button widths from the middle: 0 for one button, -0.5 and 0.5 for two,
        // -1, 0 and 1 for three. Buttons of equal width therefore stand edge to edge.
        float offset = count == 1 ? 0 : count == 2 ? (i == 0 ? -0.5f : 0.5f) : static_cast<float>(i) - 1;
        button->setPosition(middle + offset * size.width, size.height / 2 + 2);
        button->setEnabled(power.enabled, {});
        addChild(button, 2, kButtonTag);
    }
}
