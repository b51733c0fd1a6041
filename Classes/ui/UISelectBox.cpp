/*
 * Keeps options in a menu on a panel and mirrors the chosen one in the caption. The menu is the
 * only store of options: a lookup rebuilds the list from it, and m_index is a position in that
 * list, -1 while nothing is chosen. A tap on the box toggles the panel; a tap on an option comes
 * back through onItemClick. initSelect must have succeeded before the other calls, as they use the
 * children it makes without checking.
 */
#include "ui/UISelectBox.h"

#include <algorithm>

#include "engine/render/Sprite.h"

UISelectBox* UISelectBox::create(engine::Node* background, engine::SpriteFrame* arrow, Selector selector) {
    return engine::create<UISelectBox>(background, arrow, std::move(selector));
}

UISelectBox* UISelectBox::create(engine::SpriteFrame* background, engine::SpriteFrame* arrow,
                                 Selector selector) {
    if (!background) return nullptr;
    return create(engine::Sprite::createWithSpriteFrame(background), arrow, std::move(selector));
}

bool UISelectBox::initSelect(engine::Node* background, engine::SpriteFrame* arrow, Selector selector) {
    // The same frame serves for on and off; the open state shows by rotation instead.
    if (!background || !initSwitch(arrow, arrow)) return false;
    m_selector = std::move(selector);

    m_boxSize = background->contentSize();
    setContentSize(m_boxSize);
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(m_boxSize.width / 2, m_boxSize.height / 2);
    addChild(background, -1);

    addChild(m_sprite);
    m_sprite->setPosition(m_boxSize.width - m_sprite->contentSize().width / 2 - m_margin,
                          m_boxSize.height / 2);

    m_caption = engine::Label::create(kPrompt, kCaptionFont, kCaptionSize);
    addChild(m_caption, 1);
    // Uses the box size, the arrow and the caption, so all three must exist by now.
    setLabelAlign(kLabelLeft);

    m_menu = GameTouchMenu::create();
    m_menu->setRegisterWithTouchDispatcher(kOptionsTouchPriority);
    m_panel = engine::LayerColor::create(kPanelColor);
    m_panel->setIgnoreAnchorPointForPosition(false);
    addChild(m_panel, 1);
    m_panel->addChild(m_menu, 1);

    updatePanel();
    // Starting from on makes the toggle close, so the switch, the hidden panel and the arrow at 0
    // degrees are set by the one method that keeps them in step.
    m_on = true;
    switchShowOrHidePanel();
    return true;
}

std::vector<UIOption*> UISelectBox::options() const {
    std::vector<UIOption*> list;
    for (engine::MenuItem* item : m_menu->items()) {
        // Items of other types are skipped, so indices count options alone.
        if (auto* option = dynamic_cast<UIOption*>(item)) list.push_back(option);
    }
    return list;
}

int UISelectBox::optionCount() const {
    return static_cast<int>(options().size());
}

void UISelectBox::addOption(UIOption* option) {
    if (!option) return;
    option->setTarget(this, &UISelectBox::onItemClick);
    m_menu->addChild(option, m_menu->childrenCount());
    updatePanel();
}

void UISelectBox::updatePanel() {
    float width = 0, height = 0;
    for (UIOption* option : options()) {
        engine::Size size = option->contentSize();
        width = std::max(width, size.width);
        height += size.height;
    }
    // Options of 120x30 and 90x30 in a box 100 wide give a panel of 130x100: max(120 + 10, 100) by
    // 60 + 40.
    m_panel->setContentSize(
        {std::max(width + kPanelWidthMargin, m_boxSize.width), height + kPanelHeightMargin});
    // The panel's x depends on its width, so a resize has to place it again to keep the left edges
    // together.
    setPanelAlign(m_panelAlign);
    m_menu->alignItemsVertically();
    engine::Size panel = m_panel->contentSize();
    m_menu->setPosition(panel.width / 2, panel.height / 2);
}

void UISelectBox::setPanelAlign(int align) {
    float width = m_panel->contentSize().width;
    switch (align) {
        case kPanelBelow:
            m_panel->setAnchorPoint({0.5f, 1});
            // With the anchor in the middle, x at half the width puts the panel's left edge at 0.
            m_panel->setPosition(width / 2, 0);
            break;
        case kPanelAbove:
            m_panel->setAnchorPoint({0.5f, 0});
            m_panel->setPosition(width / 2, m_boxSize.height);
            break;
        default:
            return;
    }
    m_panelAlign = align;
}

void UISelectBox::setLabelAlign(int align) {
    float width = m_boxSize.width, middle = m_boxSize.height / 2;
    float arrow = m_sprite->contentSize().width;
    switch (align) {
        case kLabelLeft:
            m_caption->setAnchorPoint({0, 0.5f});
            m_caption->setPosition(m_margin, middle);
            break;
        case kLabelCentre:
            m_caption->setAnchorPoint({0.5f, 0.5f});
            // The middle of what margin and arrow leave: a box of 200, a margin of 10 and an arrow
            // of 30 give 80.
            m_caption->setPosition((width - m_margin - arrow) / 2, middle);
            break;
        case kLabelRight:
            m_caption->setAnchorPoint({1, 0.5f});
            m_caption->setPosition(width - arrow - m_margin, middle);
            break;
        default:
            return;
    }
    m_labelAlign = align;
}

void UISelectBox::setMaggin(float margin) {
    m_margin = margin;
    setLabelAlign(m_labelAlign);
}

void UISelectBox::setFlagMagginRight(float x) {
    m_sprite->setPosition(m_boxSize.width - x, m_boxSize.height / 2);
}

void UISelectBox::setLabelFont(std::string_view font, float size) {
    m_caption->setFontName(font);
    m_caption->setFontSize(size);
}

void UISelectBox::setLabelText(std::string_view text, engine::Color3B color) {
    m_caption->setString(text);
    m_caption->setColor(color);
    m_index = -1;
}

void UISelectBox::choose(int index) {
    // The index is not checked here; callers must pass one within the list.
    UIOption* option = options()[static_cast<std::size_t>(index)];
    auto* text = dynamic_cast<engine::Label*>(option->label());
    // An option whose label is not a text label gives an empty caption in the option's own colour.
    m_caption->setString(text ? text->string() : std::string());
    m_caption->setColor(text ? text->color() : option->color());
    m_index = index;
}

void UISelectBox::setIndex(int index) {
    if (index >= 0 && index < optionCount()) choose(index);
}

UIOption* UISelectBox::getSelectLabel() const {
    auto list = options();
    if (m_index < 0 || m_index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(m_index)];
}

void UISelectBox::setOptionByValue(std::string_view value) {
    auto list = options();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->getValue() == value) {
            choose(static_cast<int>(i));
            return;
        }
    }
}

void UISelectBox::removeOptionByValue(std::string_view value) {
    auto list = options();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->getValue() != value) continue;
        auto removed = static_cast<int>(i);
        // The caption stays; only the index must not name another option now.
        if (removed == m_index) {
            m_index = -1;
        } else if (removed < m_index) {
            // With option 2 chosen, removing option 0 moves the index to 1, the same option's new
            // place.
            --m_index;
        }
        m_menu->removeChild(list[i], true);
        updatePanel();
        // The list was taken before the removal and no longer matches the menu, so the walk must
        // end here.
        return;
    }
}

void UISelectBox::switchShowOrHidePanel() {
    setOn(!m_on);
    m_panel->setVisible(m_on);
    m_sprite->setRotation(m_on ? 180 : 0);
}

bool UISelectBox::onTouchBegan(engine::Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    switchShowOrHidePanel();
    return true;
}

void UISelectBox::onItemClick(engine::MenuItem* item) {
    auto list = options();
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return;
    // Chosen and closed before the selector runs, so the target already sees the new index.
    choose(static_cast<int>(found - list.begin()));
    // The toggle would open a panel that is already closed.
    if (m_on) switchShowOrHidePanel();
    // A copy: the target may replace the selector or remove the box while it runs.
    if (Selector selector = m_selector) selector(item);
}
