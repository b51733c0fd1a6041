/*
 * Raises the attack bonus of the picked divine skill, in one of three modes. A press either sends
 * the request at once (mode 1) or first asks the player to confirm the price (modes 2 and 3). Both
 * paths end in requestIntensifyEquipment, which books the request under the item's instance id.
 * The reply takes that id back from the book, overwrites the item on its page and redraws the left
 * side.
 */
#include "item/divineskill/SGIntensifyLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"

namespace {
constexpr float kTextSize = 23.8f;
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr SGItemPanel::Look kLook{0,
                                  msg::kDivineIntensify,
                                  3,
                                  "强化不同品质的装备需不同的残页",
                                  "强 化",
                                  "请选择一个需要强化的装备",
                                  "请选择一种强化模式"};
}  // namespace

SGIntensifyLayer* SGIntensifyLayer::create(engine::Size size) {
    return engine::create<SGIntensifyLayer>(size);
}

SGIntensifyLayer::SGIntensifyLayer() : SGItemPanel(kLook) {}

void SGIntensifyLayer::requestIntensifyEquipment(const EquipMagicDto& item, int mode) {
    m_intensifyAsks.askLocked(item.instanceId(), item.instanceId(), mode);
}

void SGIntensifyLayer::onExit() {
    // The tab asks its lists afresh when shown again, and they already count what was intensified.
    m_intensifyAsks.forget();
    SGItemPanel::onExit();
}

std::string SGIntensifyLayer::selectedText(const EquipMagicDto& item) const {
    if (divineQualityIndex(item.m_quality) < 0) return {};
    int colour = getQualityColorToInt(item.m_quality);
    return fmt::sprintf(
        "<font color='#%X'>%s品质神功</font>消耗<font color='#FF8800'>%d片</font><font color='#%X'>%s</font>",
        colour, divineQualityName(item.m_quality), item.piecesPerIntensify(), colour,
        divinePageName(item.m_quality));
}

std::string SGIntensifyLayer::bonusText(const EquipMagicDto& item) const {
    if (item.intensifyBonus() <= 0) return {};
    return fmt::sprintf("<font color='#%X'> +%d %s</font>", getQualityColorToInt(4), item.intensifyBonus(),
                        item.maxed() ? "(满)" : "");
}

// The first radio shows the text sent with the item list. The others show a price: k = 1 is mode
// 2, so it asks modeCost(2).
engine::Node* SGIntensifyLayer::priceLabel(int k) const {
    std::string text = k == 0 ? m_normalModeText : fmt::sprintf("(%d元宝)", modeCost(k + 1));
    engine::Label* label = engine::Label::create(text, place::kFont, kTextSize);
    label->setColor(kOrange);
    return label;
}

// With nothing picked the button stays live, so that a press can tell the player to pick an item.
bool SGIntensifyLayer::buttonEnabled() const {
    return !m_selectedItem || !m_selectedItem->maxed();
}

void SGIntensifyLayer::onButton() {
    if (!m_selectedItem || m_mode == 0) return;
    if (m_mode == 1) {
        requestIntensifyEquipment(*m_selectedItem, 1);
        return;
    }
    GameDialog::create(fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>进行强化", modeCost(m_mode)),
                       this, &SGIntensifyLayer::closeDialogCallBack);
}

// Selection and mode are tested again because the panel can change while the dialog is open: a
// redraw of the left side puts m_mode back to 0, and the answer is then dropped.
void SGIntensifyLayer::closeDialogCallBack(bool yes) {
    if (!yes || !m_selectedItem || m_mode < 2) return;
    if (!GameLayerManager::checkGold(nullptr, modeCost(m_mode))) return;
    requestIntensifyEquipment(*m_selectedItem, m_mode);
}

void SGIntensifyLayer::responeIntensifyEquipment(InputMessage* message) {
    std::string text = message->getUTF8String();
    EquipMagicDto item;
    readEquipMagicDto(item, message);
    // Taken before the overrun test, so a reply cut short still settles its request.
    std::optional<long long> asked = m_intensifyAsks.answer();
    if (message->overrun() || !asked) return;
    toast(text);
    // Null when the item is no longer on a page. Otherwise the record is overwritten in place,
    // which keeps m_selectedItem valid if it points there.
    EquipMagicDto* intensified = shownItem(*asked);
    if (!intensified) return;
    *intensified = item;
    // The pages spent are counted here until the tab is opened again; an unknown quality spends
    // none, and a count never goes below nothing.
    int i = divineQualityIndex(item.m_quality);
    if (i >= 0 && i < static_cast<int>(m_pageItems.size())) {
        int& owned = m_pageItems[static_cast<std::size_t>(i)].m_count;
        // With 3 pages spent, 5 owned become 2 and 2 owned become 0. A negative price counts as 0
        // and cannot raise the count.
        if (owned > 0) owned = std::max(0, owned - std::max(0, item.piecesPerIntensify()));
    }
    drawLeftPanel();
}
