/*
 * Runs the dialog as a loop between drawing and the server's answers. The first build selects the
 * first hole and asks what it offers; onHoleStones stores the mode and entries and rebuilds, and
 * the mode then decides the buttons and the info text. A punch, inlay or removal is answered with
 * the changed hole, which onHoleChanged writes into the equipment before asking for a new offer if
 * that hole is shown. Hole ids count from 1 while m_hole is an index from 0, so the holes must lie
 * in id order.
 */
#include "item/workshop/GamePunchLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "base/CountedList.h"
#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "item/workshop/WorkshopParts.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPageBox.h"
#include "ui/UIPanelColor.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

using namespace workshop;

namespace {
constexpr const char* kTitle = "镶嵌打孔";
constexpr const char* kHoleFrame = "1_55.png";
constexpr const char* kSelectFrame = "r_c.png";
constexpr float kEntryWidth = 250, kEntryHeight = 340, kEntryBottom = 100;
// The panels share their top and bottom edges: the entries span 100 to 440, the equipment 256 to
// 440, and the info panel fills 100 to 246 below it after the gap of 10. Changing one height
// shifts this balance.
constexpr float kEquipHeight = 184, kEquipTop = 440, kInset = 20, kGap = 10;
constexpr int kEntryGroup = 1;
constexpr int kGemsSubTab = 8;

// The last stone of a hole is the one it shows: an empty hole holds one stone of id 0.
StoneDto* lastStone(EquipHoleDto& hole) {
    return hole.m_stones.empty() ? nullptr : &hole.m_stones.back();
}
}  // namespace

GamePunchLayer* GamePunchLayer::create(GameUPgradesLayer* window, EquipDto* equip) {
    return engine::create<GamePunchLayer>(window, equip);
}

GamePunchLayer::GamePunchLayer() {
    m_handlers.on({msg::kHoleStones, msg::kPunch, msg::kInlay, msg::kExcise}, &GamePunchLayer::onMsg);
}

GamePunchLayer::~GamePunchLayer() = default;

// Fails on a null window or equipment. m_equip must be set before build(), which reads it at once
// and already sends the request for the first hole.
bool GamePunchLayer::init(GameUPgradesLayer* window, EquipDto* equip) {
    if (!window || !equip || !initWithConfig(kTitle, kWideWidth, kHeight, true)) return false;
    m_equip = equip;
    keep(window, nullptr, equip);
    build();
    return true;
}

// Null while nothing is selected (-1) or when the index is past the list. The pointer goes
// straight into the equipment's hole vector, so don't hold it across a change of that list.
EquipHoleDto* GamePunchLayer::selectedHole() const {
    if (m_hole < 0 || m_hole >= static_cast<int>(m_equip->m_holes.size())) return nullptr;
    return &m_equip->m_holes[static_cast<std::size_t>(m_hole)];
}

InlayStoneDto* GamePunchLayer::selectedStone() {
    if (m_stone < 0 || m_stone >= static_cast<int>(m_stones.size())) return nullptr;
    return &m_stones[static_cast<std::size_t>(m_stone)];
}

// An empty hole yields its stone of id 0 here, not null; null means no hole is selected or the
// hole has no stone record. The callers use it in remove mode.
StoneDto* GamePunchLayer::inlaidGem() const {
    EquipHoleDto* hole = selectedHole();
    return hole ? lastStone(*hole) : nullptr;
}

// The info panel has to exist before the buttons and entries are drawn, as both may write their
// text into it through showInfo.
void GamePunchLayer::build() {
    const float W = width();
    UIPanelColor* entries = panel(this, {kEntryWidth, kEntryHeight}, {W - kInset, kEntryBottom}, {1, 0});
    // What is left beside the entries after two insets and a gap: a dialog 800 wide gives 800 - 40
    // - 10 - 250 = 500.
    float equipWidth = W - 2 * kInset - kGap - kEntryWidth;
    UIPanelColor* equip = panel(this, {equipWidth, kEquipHeight}, {kInset, kEquipTop}, {0, 1});
    m_infoPanel = panel(this, {equipWidth, kEntryHeight - kEquipHeight - kGap},
                        {kInset, kEquipTop - kEquipHeight - kGap}, {0, 1});
    m_infoPanel->setTag(kInfoPanelTag);
    drawEquipment(equip);
    drawButtons();
    drawEntries(entries);
}

void GamePunchLayer::drawEquipment(UIPanelColor* box) {
    engine::Size size = box->contentSize();
    const EquipDto& e = *m_equip;
    engine::Vec2 imageAt{20, size.height - 10};
    engine::Sprite* image =
        place::sprite(box, itemPicture(e.m_icon), {.position = imageAt, .anchor = {0, 1}});
    // The text starts right of the picture: one 80 wide puts it at 20 + 80 + 20 = 120.
    float x = imageAt.x + image->contentSize().width + 20;
    engine::Label* name =
        place::label(box, levelAndName(e), kTextSize, {.position = {x, imageAt.y}, .anchor = {0, 1}},
                     getQualityColor(e.m_quality));
    float y = imageAt.y - name->contentSize().height - 2;
    y = captionLine(box, "类型", e.getTypeString(), {x, y}) - 2;
    captionLine(box, "属性", e.getAttributeString(), {x, y});
    drawHoles(box, imageAt.x);
}

// Draws one radio per hole, with the hole id as its tag, since onHoleClick reads the hole back
// from the tag.
void GamePunchLayer::drawHoles(UIPanelColor* box, float x) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(kHoleFrame);
    UIRadioGroup* group = UIRadioGroup::create();
    auto& holes = m_equip->m_holes;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        EquipHoleDto& hole = holes[i];
        UIRadio* radio = UIRadio::create("", frame, frame, this, &GamePunchLayer::onHoleClick, 0, "");
        radio->setGroup(group);
        engine::Size size = radio->contentSize();
        radio->setAnchorPoint({0, 0});
        radio->setPosition(x + static_cast<float>(i) * (size.width + 10), 20);
        box->addChild(radio, 0, hole.holeId());
        StoneDto* gem = lastStone(hole);
        // Without a stone record the hole stays a bare radio, and the selection below is skipped
        // for it too.
        if (!gem) continue;
        // Colour 0 marks a hole not yet punched, which gets the "打孔" label. Another colour tints
        // the frame: colour 3 takes quality colour 4, and 12 is clamped to 9 and takes 10.
        if (hole.colour() != 0) {
            for (const auto& child : radio->children()) {
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()))
                    sprite->setColor(getQualityColor(std::clamp(hole.colour(), 0, 9) + 1));
            }
            // Id 0 is the placeholder of an open but empty hole, so it gets no picture.
            if (gem->m_stoneId > 0) {
                engine::Sprite* picture =
                    place::sprite(radio, itemPicture(gem->imageKey()),
                                  {.position = {size.width / 2, size.height / 2}, .z = 1});
                if (picture->contentSize().width > 0)
                    picture->setScale(size.width / picture->contentSize().width);
            }
        } else {
            place::label(radio, "打孔", kNameSize, {.position = {size.width / 2, size.height / 2}, .z = 1},
                         kGreen);
        }
        bool select = static_cast<int>(i) == m_hole;
        // First build only: the click handler is called by hand to select the first hole and
        // request its offer. It sets m_hole, so the later rebuilds skip this branch and don't ask
        // again.
        if (m_hole < 0 && i == 0) {
            radio->setOn(true);
            onHoleClick(radio, 0);
            select = true;
        }
        // The mark is added after the handler has run, because onHoleClick strips the marks from
        // the whole group.
        if (select) {
            radio->setOn(true);
            if (!radio->getChildByTag(kHoleMarkTag)) {
                engine::Sprite* mark = place::sprite(
                    radio, kSelectFrame,
                    {.position = {size.width / 2, size.height / 2}, .z = 3, .tag = kHoleMarkTag});
                if (mark->contentSize().width > 0) mark->setScale(size.width / mark->contentSize().width);
            }
        }
    }
}

// Shows one page of entries. Each radio is tagged with its index in the full list, not its row:
// row 2 of page 1 is entry 1 * 6 + 2 = 8.
void GamePunchLayer::drawEntries(UIPanelColor* box) {
    engine::Size size = box->contentSize();
    int n = static_cast<int>(m_stones.size());
    UIRadioGroup* group = UIRadioGroup::create();
    UIRadio* selected = nullptr;
    for (int i = 0; i < kEntriesPerPage; ++i) {
        int k = m_stonePage * kEntriesPerPage + i;
        if (k >= n) break;
        const InlayStoneDto& entry = m_stones[static_cast<std::size_t>(k)];
        UIRadio* radio = UIRadio::create(
            "", this, &GamePunchLayer::onInlayStoneClick, kEntryGroup,
            fmt::sprintf("%s %d/%d", entry.m_inlayName, entry.m_inlayInt2, entry.m_inlayInt1));
        radio->setLabelFontSize(kTextSize);
        radio->setGroup(group);
        float rh = radio->contentSize().height;
        radio->setAnchorPoint({0, 0.5f});
        radio->setPosition(4, size.height - 10 - rh / 2 - static_cast<float>(i) * (rh + 10));
        box->addChild(radio, 0, k);
        if (k == m_stone) selected = radio;
    }
    // After a rebuild the info panel is empty, so the handler is called by hand to fill in the
    // selected entry's text.
    if (selected) {
        selected->setOn(true);
        onInlayStoneClick(selected, 0);
    }
    // Six entries or fewer need no pager. The page count rounds up: 13 entries give (13 + 5) / 6 =
    // 3. The pager counts from 1, m_stonePage from 0.
    if (n > kEntriesPerPage) {
        UIPageBox* pager = UIPageBox::create(m_stonePage + 1, (n + kEntriesPerPage - 1) / kEntriesPerPage,
                                             this, &GamePunchLayer::onInlayPageChange);
        pager->setAnchorPoint({0.5f, 0});
        pager->setPosition(size.width / 2, 4);
        box->addChild(pager);
    }
}

void GamePunchLayer::drawButtons() {
    struct Button {
        const char* caption;
        void (GamePunchLayer::*handler)(engine::Ref*, uint32_t);
        bool enabled;
    };
    std::vector<Button> buttons;
    // The mode comes from the server's answer. Before the first answer, or for a value not listed,
    // no buttons are drawn.
    switch (m_holeMode) {
        case kPunchMode:
            buttons = {{"开始打孔", &GamePunchLayer::onPunchClick, true}};
            break;
        case kInlayMode:
            buttons = {{"开始镶嵌", &GamePunchLayer::onMosaicClick, !m_stones.empty()},
                       {"合成宝石", &GamePunchLayer::onCompositeClick, true},
                       {"购买宝石", &GamePunchLayer::onBuyClick, true}};
            // With no gem to inlay there is no entry to describe, so the hole's own text fills the
            // info panel, and the inlay button is disabled above.
            if (m_stones.empty()) {
                if (EquipHoleDto* hole = selectedHole()) showInfo(hole->m_holeText);
            }
            break;
        case kRemoveMode:
            buttons = {{"摘除宝石", &GamePunchLayer::onExciseClick, true}};
            if (StoneDto* gem = inlaidGem()) showInfo(gem->getShowInfo());
            break;
        default:
            break;
    }
    // Buttons are laid out from right to left, so the first in the list stands at the right edge.
    float right = width() - 30;
    for (const Button& b : buttons) {
        UIButtonObject* button = UIButtonObject::createDefault(this, b.handler, b.caption);
        button->setAnchorPoint({1, 0});
        button->setPosition(right, 40);
        if (!b.enabled) button->setEnabled(false, "");
        addChild(button, 1);
        right -= button->contentSize().width + 10;
    }
}

void GamePunchLayer::showInfo(const std::string& text) {
    if (!m_infoPanel) return;
    // The old text is removed first, otherwise the new one would be drawn over it.
    m_infoPanel->removeAllChildrenByTag(kInfoTextTag);
    engine::Size size = m_infoPanel->contentSize();
    richText(m_infoPanel, text, kTextSize, {10, size.height - 10}, {0, 1}, size.width - 20, 1, kInfoTextTag);
}

void GamePunchLayer::onHoleClick(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    EquipHoleDto* hole = selectedHole();
    // A click on the hole already selected changes nothing and sends no second request.
    if (hole && hole->holeId() == radio->tag()) return;
    if (UIRadioGroup* group = radio->getGroup()) {
        for (UIRadio* other : group->radios()) other->removeAllChildrenByTag(kHoleMarkTag);
    }
    // Back to the first page, as the next offer has a list of its own. The dialog is redrawn, with
    // the mark on the new hole, when onHoleStones accepts the answer.
    m_stonePage = 0;
    m_hole = radio->tag() - 1;
    askHoleStones(radio->tag());
}

void GamePunchLayer::onInlayStoneClick(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    m_stone = radio->tag();
    InlayStoneDto* entry = selectedStone();
    // In punch mode the text names the material and the amount needed, in inlay mode the gem
    // picked. In remove mode it is the gem already in the hole, whichever entry was clicked.
    switch (m_holeMode) {
        case kPunchMode:
            if (entry) {
                showInfo(fmt::sprintf(
                    "开启该孔需要%sX%d,不足的将自动扣除<font color='#FFFF00'>元宝</font>进行补满。",
                    entry->m_inlayName, entry->m_inlayInt1));
            }
            break;
        case kInlayMode:
            if (entry) showInfo(entry->getShowInfo());
            break;
        case kRemoveMode:
            if (StoneDto* gem = inlaidGem()) showInfo(gem->getShowInfo());
            break;
        default:
            break;
    }
}

void GamePunchLayer::onInlayPageChange(engine::Ref*, int page) {
    // Turns the pager's page into an index and holds it within the list: with 13 entries, page 3
    // becomes 2 and selects entry 12. An empty list gives page 0.
    int pages = (static_cast<int>(m_stones.size()) + kEntriesPerPage - 1) / kEntriesPerPage;
    m_stonePage = std::clamp(page - 1, 0, std::max(pages - 1, 0));
    m_stone = m_stonePage * kEntriesPerPage;
    rebuild();
}

// m_inlayInt1 is the amount needed, m_inlayInt2 the amount held and m_inlayInt3 the yuanbao for
// one piece. Needing 5, holding 2 at 10 each gives 3 * 10 = 30. The sum is done in 64 bits and
// capped at INT_MAX, so a large one can't wrap round to a small or negative price.
int GamePunchLayer::missingPrice() {
    InlayStoneDto* entry = selectedStone();
    if (!entry || entry->m_inlayInt2 >= entry->m_inlayInt1) return 0;
    long long missing = static_cast<long long>(entry->m_inlayInt1) - entry->m_inlayInt2;
    return static_cast<int>(std::clamp<long long>(missing * entry->m_inlayInt3, 0, INT_MAX));
}

// Only puts the question, with the shortfall and its price if material is missing. The request is
// sent from onDoPuchClick once the player agrees.
void GamePunchLayer::onPunchClick(engine::Ref*, uint32_t) {
    InlayStoneDto* entry = selectedStone();
    // Nothing to punch with: the server named no material.
    if (!entry || !selectedHole()) return;
    std::string question;
    if (entry->m_inlayInt2 < entry->m_inlayInt1) {
        question = fmt::sprintf(
            "打孔需%sX%d,您还缺少%lld个,将自动扣除<font color='#FFFF00'>%d元宝</font>补满,按确定键开始打孔。",
            entry->m_inlayName, entry->m_inlayInt1, wideDifference(entry->m_inlayInt1, entry->m_inlayInt2),
            missingPrice());
    } else {
        question = fmt::sprintf("将扣除%sX%d,按确定键开始打孔。", entry->m_inlayName, entry->m_inlayInt1);
    }
    GameDialog::create(question, this, &GamePunchLayer::onDoPuchClick);
}

void GamePunchLayer::onDoPuchClick(bool yes) {
    // Hole and price are worked out afresh, since the selection may have changed while the
    // question was open. With enough material the price is 0.
    EquipHoleDto* hole = selectedHole();
    if (!yes || !hole || !GameLayerManager::checkGold(this, missingPrice())) return;
    // The first argument is the key under which the book files the request; the equipment's uid
    // and the hole id are what is sent.
    m_punchAsked.askLocked(hole->holeId(), m_equip->m_uid, hole->holeId());
}

// Sends at once, without a question, and does nothing if no hole or entry is selected.
void GamePunchLayer::onMosaicClick(engine::Ref*, uint32_t) {
    EquipHoleDto* hole = selectedHole();
    InlayStoneDto* entry = selectedStone();
    if (hole && entry)
        m_inlayAsked.askLocked(hole->holeId(), m_equip->m_uid, hole->holeId(), entry->m_inlayId);
}

void GamePunchLayer::onExciseClick(engine::Ref*, uint32_t) {
    if (EquipHoleDto* hole = selectedHole())
        m_exciseAsked.askLocked(hole->holeId(), m_equip->m_uid, hole->holeId());
}

void GamePunchLayer::onBuyClick(engine::Ref*, uint32_t) {
    // The window is taken and held before close(), because this dialog may be gone afterwards.
    // Nothing after close() may touch a member.
    engine::RefPtr<GameUPgradesLayer> workshop(window());
    close();
    if (workshop) workshop->setShowTypeAndMenuIndex(kShowBuy, kGemsSubTab);
}

void GamePunchLayer::onCompositeClick(engine::Ref*, uint32_t) {
    engine::RefPtr<GameUPgradesLayer> workshop(window());
    EquipHoleDto* hole = selectedHole();
    // The colour is read before close() for the same reason. It picks the compose sub-tab counting
    // from 0, so colour 3 opens sub-tab 2; without a hole it falls back to the first.
    int colour = hole ? hole->colour() : 1;
    close();
    if (workshop) workshop->setShowTypeAndMenuIndex(kShowCompose, colour - 1);
}

void GamePunchLayer::askHoleStones(int holeId) {
    m_stonesAsked.askLocked(holeId, m_equip->m_uid, holeId);
}

RequestBook<int>* GamePunchLayer::holeActions(int msgId) {
    switch (msgId) {
        case msg::kPunch:
            return &m_punchAsked;
        case msg::kInlay:
            return &m_inlayAsked;
        case msg::kExcise:
            return &m_exciseAsked;
        default:
            return nullptr;
    }
}

void GamePunchLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() == msg::kHoleStones) {
        onHoleStones(message);
    } else {
        onHoleChanged(message);
    }
}

void GamePunchLayer::onHoleStones(InputMessage* message) {
    // The request is taken off the book before any check, so that an answer which is then dropped
    // still counts as received.
    std::optional<int> asked = m_stonesAsked.answer();
    EquipHoleDto* shown = selectedHole();
    if (!asked || !shown || *asked != shown->holeId()) return;
    int mode = message->getInt32();
    // This number isn't used, but it must be read to reach the list behind it.
    message->getInt32();
    // Read into a local list, so that a message cut short leaves the entries on screen as they
    // were.
    std::vector<InlayStoneDto> stones;
    readCountedList(stones, message, readInlayStoneDto);
    if (message->overrun()) return;
    m_stone = 0;
    m_holeMode = mode;
    m_stones = std::move(stones);
    rebuild();
}

void GamePunchLayer::onHoleChanged(InputMessage* message) {
    // The hole is read before the book is asked, as its id is the key of the request. A short
    // message, or a hole nobody asked about, changes nothing.
    RequestBook<int>* asked = holeActions(message->getMsgId());
    EquipHoleDto hole;
    readEquipHoleDto(hole, message);
    if (!asked || message->overrun() || !asked->answer(hole.holeId())) return;
    auto& holes = m_equip->m_holes;
    auto own = std::find_if(holes.begin(), holes.end(),
                            [id = hole.holeId()](const EquipHoleDto& h) { return h.holeId() == id; });
    if (own == holes.end()) return;
    *own = std::move(hole);
    // The hole shown asks again what it now offers; another keeps what it became.
    EquipHoleDto* selected = selectedHole();
    // Both pointers lead into the same vector, so equal addresses mean the same hole. A hole that
    // isn't shown is updated in the data and appears at the next rebuild.
    if (selected != &*own) return;
    m_stonePage = 0;
    askHoleStones(selected->holeId());
}
