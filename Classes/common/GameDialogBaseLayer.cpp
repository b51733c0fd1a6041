/*
 * Lays out a window-sized frame with a tab column and one content area, and swaps the chosen tab's
 * panel into that area. A tab's tag in m_tabColumn is its number and also the key of its panel in
 * m_panels, so both have to change together with m_tabCount. A tap arrives in radioSelectCallback,
 * a choice made by code in initShowPanelByIndex; both switch the tabs first and then go through
 * showPanel, which mounts the panel and tells the tab target.
 */
#include "common/GameDialogBaseLayer.h"

#include "common/GameLayerManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIRadio.h"

namespace {
constexpr int kColumnZ = 2, kTabZ = 2, kPanelZ = 2;
constexpr float kFirstTabBelowTop = 40;
constexpr float kTabSpacing = 10;
}  // namespace

GameDialogBaseLayer* GameDialogBaseLayer::create(std::string_view title, KGameDialogBaseListType listType) {
    auto* layer = engine::create<GameDialogBaseLayer>();
    if (layer && !layer->initDialogBaseLayer(title, listType)) return nullptr;
    return layer;
}

bool GameDialogBaseLayer::initDialogBaseLayer(std::string_view title, KGameDialogBaseListType listType) {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(title, win.width, win.height, true)) return false;
    m_listType = listType;
    float border = borderWidth();
    m_contentTop = win.height - titleBarHeight() - border / 2;
    // With a 10 point border, a 960 point wide window leaves 960 - 140 - 5 = 815 points, or 715
    // for a list type other than kListTypeFull.
    m_contentWidth = win.width - m_contentX - border / 2 - (listType != kListTypeFull ? 100 : 0);
    m_contentHeight = m_contentTop - border / 2;
    m_tabColumn = engine::Node::create();
    addChild(m_tabColumn, kColumnZ);
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("ui/UI_77.png");
    background->setPreferredSize({m_contentWidth, m_contentHeight});
    background->setAnchorPoint({0, 1});
    background->setPosition(m_contentX, m_contentTop);
    addChild(background, 0);
    return true;
}

UIRadio* GameDialogBaseLayer::tab(int index) const {
    return m_tabColumn ? dynamic_cast<UIRadio*>(m_tabColumn->getChildByTag(index)) : nullptr;
}

engine::Layer* GameDialogBaseLayer::panel(int index) const {
    auto found = m_panels.find(index);
    return found == m_panels.end() ? nullptr : found->second.get();
}

engine::Layer* GameDialogBaseLayer::shownPanel() const {
    return dynamic_cast<engine::Layer*>(getChildByTag(kShownPanelTag));
}

// Slots run downwards by tab height plus spacing: with 50 point tabs, slot 2 has its centre 40 +
// 60 * 2 = 160 points below the content top. The x is the tab's right edge, as its anchor is {1,
// 0.5}, and reaches 2 points into the content area.
engine::Vec2 GameDialogBaseLayer::tabPosition(int slot, float tabHeight) const {
    return {m_contentX + 2,
            m_contentTop - kFirstTabBelowTop - (tabHeight + kTabSpacing) * static_cast<float>(slot)};
}

void GameDialogBaseLayer::addListItemPanel(std::string_view caption, engine::Layer* panelLayer) {
    auto& frames = engine::SpriteFrameCache::instance();
    // The caption goes in twice: as the label, and as the value that initShowPanel and removeMenu
    // compare with.
    UIRadio* radio =
        UIRadio::create(caption, frames.spriteFrameByName(kTabOff), frames.spriteFrameByName(kTabOn), this,
                        &GameDialogBaseLayer::radioSelectCallback, kTabGroup, caption);
    radio->setLabelAlgin(kSwitchLabelCenter);
    radio->setLabelFontSize(kTabFontSize);
    radio->setAnchorPoint({1, 0.5f});
    radio->setPosition(tabPosition(static_cast<int>(m_panels.size()), radio->contentSize().height));
    m_tabColumn->addChild(radio, kTabZ, m_tabCount);
    if (!panelLayer) {
        panelLayer = engine::Layer::create();
        panelLayer->setContentSize(getContentPanelSize());
    }
    m_panels[m_tabCount] = panelLayer;
    ++m_tabCount;
}

void GameDialogBaseLayer::setInitListItems(const std::vector<std::pair<std::string, engine::Layer*>>& items) {
    clear();
    for (const auto& [caption, panelLayer] : items) addListItemPanel(caption, panelLayer);
}

void GameDialogBaseLayer::radioSelectCallback(engine::Ref* sender, uint32_t controlEvent) {
    if (controlEvent != engine::Control::kValueChanged) return;
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    switchTabOn(radio);
    showPanel(radio->tag());
}

void GameDialogBaseLayer::switchTabOn(UIRadio* radio) {
    for (const auto& child : m_tabColumn->children()) {
        auto* other = dynamic_cast<UIRadio*>(child.get());
        if (other && other != radio && other->getGroupID() == radio->getGroupID() && other->isOn())
            other->setOn(false);
    }
    if (!radio->isOn()) radio->setOn(true);
}

void GameDialogBaseLayer::showPanel(int index) {
    engine::RefPtr<engine::Layer> shown(panel(index));
    setShowPanelLayer(shown.get());
    if (!m_tabTarget) return;
    // The lock holds the target for the length of the call, and the copied function stays valid if
    // the call itself replaces it through setTarget. A target that was set but has since gone is
    // not called.
    engine::RefPtr<engine::Ref> target = m_tabTargetRef.lock();
    TabTarget call = m_tabTarget;
    if (!m_tabTargetSet || target) call(index);
}

void GameDialogBaseLayer::setShowPanelLayer(engine::Layer* panelLayer) {
    // Showing the panel that is already up removes and adds the same layer, so a reference is held
    // in between.
    engine::RefPtr<engine::Layer> keep(panelLayer);
    // Only taken out: the panel lives on in its tab and keeps its timers for the next showing.
    if (engine::Node* old = getChildByTag(kShownPanelTag)) removeChild(old, false);
    if (!panelLayer) return;
    // Placed by its top-left corner, 1 point inside the content area; getContentPanelSize() leaves
    // that point free on each side.
    panelLayer->setIgnoreAnchorPointForPosition(false);
    panelLayer->setAnchorPoint({0, 1});
    panelLayer->setPosition(m_contentX + 1, m_contentTop - 1);
    addChild(panelLayer, kPanelZ, kShownPanelTag);
}

void GameDialogBaseLayer::initShowPanel(std::string_view caption) {
    for (int i = 0; i < m_tabCount; ++i) {
        UIRadio* radio = tab(i);
        if (radio && radio->getValue() == caption) {
            initShowPanelByIndex(static_cast<unsigned int>(i));
            return;
        }
    }
}

// A negative number turned unsigned fails the range check like one past the end, and nothing
// changes. Otherwise the tab target is told just as for a tap.
void GameDialogBaseLayer::initShowPanelByIndex(unsigned int index) {
    UIRadio* radio = index < static_cast<unsigned int>(m_tabCount) ? tab(static_cast<int>(index)) : nullptr;
    if (!radio) return;
    switchTabOn(radio);
    showPanel(static_cast<int>(index));
}

void GameDialogBaseLayer::setMenuColor(unsigned int index, engine::Color3B colour) {
    if (UIRadio* radio = tab(static_cast<int>(index))) radio->setLabelColor(colour);
}

void GameDialogBaseLayer::setMenuString(unsigned int index, std::string_view caption) {
    if (UIRadio* radio = tab(static_cast<int>(index))) radio->setLabel(caption, kSwitchLabelCenter);
}

engine::Vec2 GameDialogBaseLayer::getMenuPosition(unsigned int index) {
    UIRadio* radio = tab(static_cast<int>(index));
    return radio ? radio->position() : engine::Vec2(0, 0);
}

void GameDialogBaseLayer::setTarget(engine::Ref* target, TabTarget tabTarget) {
    m_tabTargetRef = target;
    m_tabTargetSet = target != nullptr;
    m_tabTarget = std::move(tabTarget);
}

void GameDialogBaseLayer::clear() {
    removeChildByTag(kShownPanelTag, true);
    if (m_tabColumn) m_tabColumn->removeAllChildren(true);
    m_panels.clear();
    m_tabCount = 0;
}

void GameDialogBaseLayer::removeMenuByIndex(int index) {
    UIRadio* removed = tab(index);
    if (!removed) return;
    bool wasOn = removed->isOn();
    engine::RefPtr<engine::Layer> removedPanel(panel(index));
    if (removedPanel && shownPanel() == removedPanel.get()) removeChildByTag(kShownPanelTag, true);
    removed->removeFromParent(true);
    m_panels.erase(index);

    // The rest, renumbered in their order, each keeping its own panel.
    std::vector<std::pair<UIRadio*, engine::RefPtr<engine::Layer>>> rest;
    // Gathered in full before any tag changes, because tab() searches by tag. Removing 1 from 0,
    // 1, 2, 3 leaves 0, 2, 3, which become 0, 1, 2. The references in the list keep the panels
    // alive while the map is emptied.
    for (int i = 0; i < m_tabCount; ++i) {
        if (UIRadio* radio = tab(i); radio && i != index) rest.emplace_back(radio, panel(i));
    }
    m_panels.clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        rest[i].first->setTag(static_cast<int>(i));
        m_panels[static_cast<int>(i)] = rest[i].second;
    }
    m_tabCount = static_cast<int>(rest.size());
    // Losing the chosen tab moves the view to tab 0, and the tab target hears of it. Otherwise the
    // shown panel stays, though its number may have dropped by one without a call.
    if (wasOn && m_tabCount > 0) initShowPanelByIndex(0);
}

void GameDialogBaseLayer::removeMenu(std::string_view caption) {
    for (int i = 0; i < m_tabCount; ++i) {
        UIRadio* radio = tab(i);
        if (radio && radio->getValue() == caption) {
            // Stops at the first match, since the removal renumbers the tabs this loop walks over.
            removeMenuByIndex(i);
            return;
        }
    }
}

engine::Size GameDialogBaseLayer::getContentPanelSize() {
    return {m_contentWidth - 2, m_contentHeight - 2};
}

// Pops this screen directly; a handler set with setCloseTarget is not called from here.
void GameDialogBaseLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
