/*
 * Supplies the item panel with what decomposing needs: the texts, the price lines and the button's
 * action. A click either sends the request at once or first asks in a dialog, whose callback then
 * sends it. The reply is announced in a pop-up, the selection is cleared and the item list is
 * asked for again.
 */
#include "item/divineskill/SGDecomposeLayer.h"

#include <optional>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"

namespace {
constexpr float kTextSize = 23.8f;
constexpr int kOrange = 0xFF7F00, kYellow = 0xFFFF00;
constexpr SGItemPanel::Look kLook{1,
                                  msg::kDivineDecompose,
                                  2,
                                  "分解不同品质装备可获得不同残页",
                                  "分 解",
                                  "请选择一个需要分解的装备",
                                  "请选择一种分解模式"};
}  // namespace

SGDecomposeLayer* SGDecomposeLayer::create(engine::Size size) {
    return engine::create<SGDecomposeLayer>(size);
}

SGDecomposeLayer::SGDecomposeLayer() : SGItemPanel(kLook) {}

void SGDecomposeLayer::requestDecomposeEquipment(const EquipMagicDto& item, int mode) {
    // The quality is what the book keeps for the reply; the instance id and the mode are what goes
    // to the server.
    m_decomposeAsks.askLocked(item.m_quality, item.instanceId(), mode);
}

std::string SGDecomposeLayer::selectedText(const EquipMagicDto& item) const {
    // A quality outside 2 to 5 has no names, so no line is built for it.
    if (divineQualityIndex(item.m_quality) < 0) return {};
    int colour = getQualityColorToInt(item.m_quality);
    return fmt::sprintf(
        "<font color='#%X'>%s品质神功</font><font color='#FF8800'>分解可获得</font><font "
        "color='#%X'>%s</font>",
        colour, divineQualityName(item.m_quality), colour, divinePageName(item.m_quality));
}

std::string SGDecomposeLayer::bonusText(const EquipMagicDto& item) const {
    if (item.intensifyBonus() <= 0) return {};
    return fmt::sprintf("<font color='#%X'> +%d</font>", getQualityColorToInt(4), item.intensifyBonus());
}

engine::Node* SGDecomposeLayer::priceLabel(int k) const {
    // Entry k stands for mode k + 1: entry 0 shows the server's text for the normal mode, entry 1
    // the cost of mode 2.
    std::string text = k == 0 ? fmt::sprintf("<font color='#%X'>%s</font>", kOrange, m_normalModeText)
                              : fmt::sprintf("<font color='#%X'>(%d元宝)</font>", kOrange, modeCost(k + 1));
    if (m_selectedItem) {
        const std::vector<int>& pieces = m_selectedItem->piecesByMode();
        int count = k < static_cast<int>(pieces.size()) ? pieces[static_cast<std::size_t>(k)] : 0;
        text += fmt::sprintf("<font color='#%X'>(残页x%d)</font>", kYellow, count);
    }
    return GameLabelTTF::create(text, place::kFont, kTextSize);
}

void SGDecomposeLayer::onButton() {
    if (!m_selectedItem || m_mode == 0) return;
    bool intensified = m_selectedItem->intensifyBonus() != 0;
    if (m_mode == 1) {
        // An item without intensify bonus in mode 1 is the one case sent without a question; an
        // intensified item, or a mode that costs yuanbao, asks first.
        if (!intensified) {
            requestDecomposeEquipment(*m_selectedItem, 1);
            return;
        }
        GameDialog::create("此神功已强化过，是否继续分解？", this, &SGDecomposeLayer::closeDialogCallBack);
        return;
    }
    int cost = modeCost(m_mode);
    std::string question =
        intensified
            ? fmt::sprintf("此神功已强化过，是否花费<font color='#FFFF00'>%d元宝</font>进行分解？", cost)
            : fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>进行分解？", cost);
    GameDialog::create(question, this, &SGDecomposeLayer::closeDialogCallBack);
}

void SGDecomposeLayer::closeDialogCallBack(bool yes) {
    // Selection and mode are tested again here, because the answer comes later than the click that
    // opened the dialog.
    if (!yes || !m_selectedItem || m_mode == 0) return;
    if (m_mode >= 2 && !GameLayerManager::checkGold(nullptr, modeCost(m_mode))) return;
    requestDecomposeEquipment(*m_selectedItem, m_mode);
}

void SGDecomposeLayer::responeDecomposeEquipment(InputMessage* message) {
    std::string name = message->getUTF8String();
    int count = message->getInt32();
    // The colour comes from the quality kept at the asking; without it the reply is dropped, with
    // no pop-up and no reload.
    std::optional<int> quality = m_decomposeAsks.answer();
    if (message->overrun() || !quality) return;
    std::string text = fmt::sprintf("<font color='#%X'>%s </font>X%d", getQualityColorToInt(*quality),
                                    markupEscape(name), count);
    GameScene::popMessageWithGameLabel(GameLabelTTF::create(text, place::kFont, 19.8f));
    // Cleared before the reload, so that the button and the dialog callback do nothing until an
    // item is selected again.
    m_selectedItem = nullptr;
    requestOpenDecomposeLayer();
}
