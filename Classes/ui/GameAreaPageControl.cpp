/*
 * Draws the pager and keeps its title, count and buttons in step with the stored page. New numbers
 * come in through setInitData or setPageData, and taps through clickButton; both ways end in
 * refresh, which redraws from the stored values. Leaving the scene removes the children and clears
 * the pointers to them, after which refresh does nothing.
 */
#include "ui/GameAreaPageControl.h"

#include <fmt/format.h>

#include "engine/render/SpriteFrameCache.h"

namespace {
constexpr std::string_view kBannerFrame = "GUI_001.png";
constexpr float kTitleBelowTop = 20;
constexpr float kButtonInset = 2;
constexpr float kButtonLift = 4;
}  // namespace

std::string_view GameAreaPageControl::kindWord(GameAreaPageType kind) {
    switch (kind) {
        case kGameAreaPageArea:
            return "区域";
        case kGameAreaPageMine:
            return "矿产";
        case kGameAreaPageTeaHouse:
            return "茶馆";
    }
    // A value outside the enum gives no word, so the title then ends after "号".
    return "";
}

GameAreaPageControl* GameAreaPageControl::create(GameAreaPageType kind, Selector selector) {
    return engine::create<GameAreaPageControl>(kind, std::move(selector));
}

bool GameAreaPageControl::init(GameAreaPageType kind, Selector selector) {
    if (!engine::Layer::init()) return false;
    m_kind = kind;
    m_selector = std::move(selector);

    // The banner is one half drawn twice, the right half mirrored.
    engine::SpriteFrame* half = engine::SpriteFrameCache::instance().spriteFrameByName(kBannerFrame);
    // Without the frame two empty sprites stand in, so init still goes on to make the labels and
    // buttons.
    engine::Sprite* left = half ? engine::Sprite::createWithSpriteFrame(half) : engine::Sprite::create();
    engine::Sprite* right = half ? engine::Sprite::createWithSpriteFrame(half) : engine::Sprite::create();
    engine::Size halfSize = left->contentSize();
    // The control is as wide as both halves, and each half is anchored by its inner edge at the
    // centre, so they meet without gap or overlap.
    setContentSize({2 * halfSize.width, halfSize.height});
    engine::Size size = contentSize();
    left->setAnchorPoint(engine::Vec2(1, 0.5f));
    left->setPosition(size.width / 2, size.height / 2);
    right->setFlipX(true);
    right->setAnchorPoint(engine::Vec2(0, 0.5f));
    right->setPosition(size.width / 2, size.height / 2);
    addChild(left);
    addChild(right);

    m_title = engine::Label::create("", kCountFont, kTitleSize);
    m_title->setPosition(size.width / 2, size.height - kTitleBelowTop);
    addChild(m_title.get(), 1);

    // Areas and mines are stepped by "区", tea-house tables by "页".
    bool areas = kind == kGameAreaPageArea || kind == kGameAreaPageMine;
    // Both buttons share one handler, and stepPage tells them apart by the sender.
    m_previous = UIButtonObject::createDefault(this, &GameAreaPageControl::clickButton);
    m_next = UIButtonObject::createDefault(this, &GameAreaPageControl::clickButton);
    m_previous->setButtonLabel(areas ? "上一区" : "上一页", kCountFont, kCountSize);
    m_next->setButtonLabel(areas ? "下一区" : "下一页", kCountFont, kCountSize);
    m_next->setFlipX(true);
    engine::Size button = m_previous->contentSize();
    m_buttonWidth = button.width;
    float y = button.height / 2 + kButtonLift;
    m_previous->setPosition(button.width / 2 + kButtonInset, y);
    m_next->setPosition(size.width - button.width / 2 - kButtonInset, y);
    addChild(m_previous, 2, kButtonTag);
    addChild(m_next, 2, kButtonTag);

    m_label = engine::Label::create("0/0", kCountFont, kCountSize);
    m_label->setPosition(size.width / 2, y);
    addChild(m_label, 1, kCountTag);
    return true;
}

void GameAreaPageControl::setInitData(std::string_view prefix, int current, int total) {
    m_prefix = prefix;
    // Forced, because the prefix may have changed while the numbers have not; unforced, the old
    // title would stay.
    setPageData(current, total, true);
}

bool GameAreaPageControl::setPageData(int current, int total, bool force) {
    if (!force && current == m_current && total == m_total) return false;
    m_current = current;
    m_total = total;
    refresh();
    return true;
}

void GameAreaPageControl::refresh() {
    // After onExit both are null: setPageData still stores the numbers and returns true, but
    // nothing is drawn.
    if (!m_title || !m_label) return;
    // Prefix "A", page 3 and the mine kind give "A3号矿产".
    m_title->setString(fmt::format("{}{}号{}", m_prefix, m_current, kindWord(m_kind)));
    // A total of 999 keeps the normal size; 1000 takes the small one.
    m_label->setFontSize(m_total < kSmallCountFrom ? kCountSize : kSmallCountSize);
    m_label->setString(fmt::format("{}/{}", m_current, m_total));
    updateButtons();
}

void GameAreaPageControl::clickButton(engine::Ref* sender, uint32_t) {
    if (!stepPage(sender)) return;
    // Redrawn before reporting, so the owner's callback already finds the new page on show.
    refresh();
    reportPage();
}

void GameAreaPageControl::onExit() {
    UIPageBox::onExit();
    removeAllChildren();
    // The children are gone by now, so these plain pointers must not outlive them.
    m_previous = m_next = nullptr;
    m_label = nullptr;
    m_background = nullptr;
    m_title = nullptr;
}
