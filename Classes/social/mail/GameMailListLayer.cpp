/*
 * Shows the inbox a page at a time and keeps the window's set of checked ids in step with the
 * boxes. onEnter draws the fixed frame, then either redraws the kept page or asks for it; the
 * answer in onMsg refills the shared headers and rebuilds the rows. m_hasData tells whether those
 * headers belong to m_page, and paging or deleting clears it. Opening a row and deleting the
 * checked mails are left to the window's callbacks. The frame must exist before the rows, whose
 * drawing resets select-all and the pager.
 */
#include "social/mail/GameMailListLayer.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIPageBox.h"

namespace {
constexpr float kLineSize = 19.8f;
constexpr float kHeaderSize = 23.8f;
// Width of the sender, type and time columns; the row and the titles above it both reckon with it,
// and the subject takes the rest.
constexpr float kColumn = 130;
// Row i's box has tag 100 + i under m_rows and its item 200 + i under the menu; rowBox and rowItem
// find them by these.
constexpr int kRowBoxTagBase = 100;
constexpr int kRowItemTagBase = 200;
constexpr int kHighlightTag = 9;
constexpr engine::Color3B kNoteGrey{0xA6, 0xA6, 0xA6};

engine::Color3B rowColor(const MailDetailDto& mail) {
    // Being read comes before the type, so the type colours mark unread mails only.
    if (mail.isRead) return engine::colors::kWhite;
    switch (mail.mailType) {
        case mail::kSystem:
            return {255, 127, 0};
        case mail::kPlayer:
            return {0, 255, 0};
        case mail::kReport:
            return {255, 255, 0};
        default:
            return engine::colors::kWhite;
    }
}
}  // namespace

// ---- One row ----

GameMailListItem* GameMailListItem::create(const MailDetailDto& header,
                                           std::function<void(long long)> onClick, engine::Size size) {
    return engine::create<GameMailListItem>(header, std::move(onClick), size);
}

bool GameMailListItem::initWithTarget(const MailDetailDto& header, std::function<void(long long)> onClick,
                                      engine::Size size) {
    // Copied so that the click handler holds the id itself and not a reference to the caller's
    // header.
    long long id = header.mailId;
    if (!engine::MenuItem::init([onClick = std::move(onClick), id](engine::MenuItem*) {
            if (onClick) onClick(id);
        }))
        return false;
    mailId = id;
    setContentSize(size);
    setAnchorPoint({0, 0});
    auto* frame = engine::Scale9Sprite::create("ui/UI_06.png");
    frame->setPreferredSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    addChild(frame, -1);
    engine::Color3B colour = rowColor(header);
    // A row 900 wide leaves 900 - 390 - 10 = 500 for the subject, so the columns start at 10, 510,
    // 640 and 770 and the last ends at 900.
    float subjectWidth = size.width - 3 * kColumn - 10;
    std::string texts[4] = {header.subject, header.senderName, mailTypeText(header.mailType),
                            header.sendTime};
    float x = 10;
    for (int i = 0; i < 4; ++i) {
        float width = i == 0 ? subjectWidth : kColumn;
        engine::Label* label = place::label(this, texts[i], kLineSize,
                                            {.position = {x, size.height / 2}, .anchor = {0, 0.5f}}, colour);
        // Six less than the column, which keeps a gap before the next text.
        label->setDimensions({width - 6, 0});
        x += width;
    }
    return true;
}

void GameMailListItem::selected() {
    engine::MenuItem::selected();
    m_selected = true;
    // A second call without unselected() between must not stack two highlights.
    removeAllChildrenByTag(kHighlightTag);
    engine::Sprite* mark = place::sprite(
        this, kHighlight,
        {.position = {contentSize().width / 2, contentSize().height / 2}, .z = 5, .tag = kHighlightTag});
    engine::Size picture = mark->contentSize();
    // The picture is stretched over the whole row; the test avoids dividing by zero for a picture
    // without a size.
    if (picture.width > 0 && picture.height > 0) {
        mark->setScaleX(contentSize().width / picture.width);
        mark->setScaleY(contentSize().height / picture.height);
    }
}

void GameMailListItem::unselected() {
    engine::MenuItem::unselected();
    m_selected = false;
    removeAllChildrenByTag(kHighlightTag);
}

// ---- The inbox ----

GameMailListLayer* GameMailListLayer::create(std::vector<MailDetailDto>* pageMails,
                                             std::vector<std::string>* checkedIds, engine::Size size) {
    return engine::create<GameMailListLayer>(pageMails, checkedIds, size);
}

bool GameMailListLayer::init(std::vector<MailDetailDto>* pageMails, std::vector<std::string>* checkedIds,
                             engine::Size size) {
    // Both lists stay the caller's and must outlive this panel. Later methods use them without a
    // test, so a null one fails here.
    if (!engine::Layer::init() || !pageMails || !checkedIds) return false;
    setContentSize(size);
    m_pageMails = pageMails;
    m_checkedIds = checkedIds;
    return true;
}

void GameMailListLayer::onEnter() {
    engine::Layer::onEnter();
    // Set before the page is asked for below, so the handler is in place for the answer.
    m_handlers.on({msg::kMailPage, msg::kMailDeleteAll}, &GameMailListLayer::onMsg);
    drawFrame();
    if (m_hasData) {
        createMailListBycacheData();
    } else {
        postPageData();
    }
}

void GameMailListLayer::onExit() {
    m_handlers.clear();
    removeAllChildren();
    // These pointed at the children just removed, and other methods test them for null. m_page and
    // m_hasData stay, so coming back shows the same page.
    m_rows = nullptr;
    m_selectAll = nullptr;
    m_pager = nullptr;
    engine::Layer::onExit();
}

void GameMailListLayer::drawFrame() {
    engine::Size size = contentSize();
    float y = size.height - 30;
    m_selectAll = UICheckBox::createDefault("0", this, &GameMailListLayer::controlCheckBoxSelect, 0, "全选");
    // The caption reads at the column titles' size, and the box stands in the rows' box column
    // with the caption to its right, rather than the whole control centred there.
    if (engine::Label* caption = m_selectAll->getLabel()) {
        caption->setFontSize(kHeaderSize);
        m_selectAll->setLabel("全选", kSwitchLabelRight);
        // What remains of the control without padding and caption is the box. A control 120 wide
        // with padding 6 and a caption of 64 has a box of 50; its left edge goes to 40 - 25 = 15,
        // which centres the box on 40 like those of the rows.
        float box =
            m_selectAll->contentSize().width - m_selectAll->getLabelPadding() - caption->contentSize().width;
        m_selectAll->setAnchorPoint({0, 0.5f});
        m_selectAll->setPosition(40 - box / 2, y);
    } else {
        m_selectAll->setPosition(40, y);
    }
    addChild(m_selectAll, 1);
    // This width and the left edge of 100 repeat the size and position of the rows in
    // createMailListBycacheData; change them together.
    float itemWidth = size.width - 180;
    float left = 100;
    const char* titles[4] = {"标题", "发件人", "类型", "时间"};
    // For rows 900 wide the centres are 355, 675, 805 and 935. The sender column, for one, runs
    // from 510 to 640 inside the row, so its middle is 575 + 100.
    float centres[4] = {left + (itemWidth - 3 * kColumn) / 2, left + itemWidth - 2.5f * kColumn,
                        left + itemWidth - 1.5f * kColumn, left + itemWidth - 0.5f * kColumn};
    for (int i = 0; i < 4; ++i) {
        place::label(this, titles[i], place::kTextSize, {.position = {centres[i], y}}, engine::colors::kWhite,
                     "Helvetica-Bold");
    }
    m_pager = UIPageBox::create(m_page, m_pageCount, this, &GameMailListLayer::pageChangeCallback);
    m_pager->setAnchorPoint({0, 0.5f});
    m_pager->setPosition(20, 35);
    addChild(m_pager, 1);
    place::label(this, "邮件的保存时间为十五天", place::kToastSize, {.position = {size.width / 2 - 60, 35}},
                 kNoteGrey);
    UIButtonObject* all =
        UIButtonObject::createDefault(this, &GameMailListLayer::controlDeleteAllCallback, "全部删除");
    all->setPosition(size.width - 240, 35);
    addChild(all, 1);
    engine::WeakRef<GameMailListLayer> self(this);
    UIButtonObject* remove = UIButtonObject::createDefault(
        this,
        [self](engine::Ref*, uint32_t) {
            GameMailListLayer* panel = self.get();
            if (panel && panel->m_onDeleteChecked) panel->m_onDeleteChecked();
        },
        "删 除");
    remove->setPosition(size.width - 90, 35);
    addChild(remove, 1);
}

void GameMailListLayer::postPageData() {
    m_pageAsks.askLocked(m_page, -1, m_page);
}

void GameMailListLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kMailPage: {
            std::optional<int> asked = m_pageAsks.answer();
            // Mails of a page the pager has left since.
            if (!asked || *asked != m_page) break;
            m_pageMails->clear();
            m_checkedIds->clear();
            readCountedList(*m_pageMails, message, readMailHeader);
            // Read after the mails, as the message holds it there. At least 1, so that the clamp
            // in pageChangeCallback has a valid range even for an empty inbox.
            m_pageCount = std::max(1, message->getInt32());
            m_hasData = true;
            createMailListBycacheData();
            break;
        }
        case msg::kMailDeleteAll:
            GameScene::popMessage("删除成功");
            // Until the new answer comes the kept headers are out of date, so entering again must
            // not draw them.
            m_hasData = false;
            postPageData();
            break;
        default:
            break;
    }
}

void GameMailListLayer::createMailListBycacheData() {
    // The old boxes and menu go with their node, so a redraw leaves no second set behind.
    if (m_rows) m_rows->removeFromParent();
    // The boxes are drawn unchecked: so is the set.
    m_checkedIds->clear();
    if (m_selectAll) {
        m_selectAll->setOn(false);
        m_selectAll->setLabel("全选", kSwitchLabelRight);
    }
    engine::Size size = contentSize();
    m_rows = engine::Node::create();
    m_rows->setContentSize(size);
    addChild(m_rows);
    engine::Menu* menu = engine::Menu::create();
    // At the origin, so the items' positions read in the panel's own coordinates, like the boxes'.
    menu->setPosition(0, 0);
    m_rows->addChild(menu, 1);
    engine::WeakRef<GameMailListLayer> self(this);
    auto open = [self](long long id) {
        GameMailListLayer* panel = self.get();
        if (panel && panel->m_onOpen) panel->m_onOpen(id);
    };
    // A short page still gets its full number of rows: those past the last mail are drawn from a
    // blank header and disabled.
    for (int i = 0; i < mail::kRowsPerPage; ++i) {
        bool filled = i < static_cast<int>(m_pageMails->size());
        MailDetailDto header = filled ? (*m_pageMails)[i] : MailDetailDto{};
        // kRowGap is the step from row to row, not the space between them. In a panel 600 high the
        // first bottoms are 470 and 390, which leaves 10 between rows of 70.
        float bottom = size.height - 60 - kRowGap * i - kRowHeight;
        UICheckBox* box = UICheckBox::createDefault(fmt::sprintf("%lld", header.mailId), this,
                                                    &GameMailListLayer::controlCheckBoxCallback, 0, "");
        box->setPosition(40, bottom + kRowHeight / 2);
        box->setEnabled(filled);
        m_rows->addChild(box, 1, kRowBoxTagBase + i);
        GameMailListItem* item = GameMailListItem::create(header, open, {size.width - 180, kRowHeight});
        item->setPosition(100, bottom);
        item->setEnabled(filled);
        item->setTag(kRowItemTagBase + i);
        menu->addChild(item);
    }
    if (m_pager) m_pager->setInitData(m_page, m_pageCount);
}

UICheckBox* GameMailListLayer::rowBox(int row) const {
    return m_rows ? dynamic_cast<UICheckBox*>(m_rows->getChildByTag(kRowBoxTagBase + row)) : nullptr;
}

GameMailListItem* GameMailListLayer::rowItem(int row) const {
    if (!m_rows) return nullptr;
    for (auto& child : m_rows->children()) {
        // The menu has no tag of its own, so it is found by its type among the children of m_rows.
        if (auto* menu = dynamic_cast<engine::Menu*>(child.get()))
            return dynamic_cast<GameMailListItem*>(menu->getChildByTag(kRowItemTagBase + row));
    }
    return nullptr;
}

void GameMailListLayer::pageChangeCallback(engine::Ref*, int page) {
    // Set before the request, which reads m_page. The old rows stay on screen until the answer
    // replaces them.
    m_page = std::clamp(page, 1, m_pageCount);
    // The mails kept are another page's now: coming back before the answer asks again.
    m_hasData = false;
    postPageData();
    if (m_selectAll && m_selectAll->isOn()) {
        m_selectAll->setOn(false);
        m_selectAll->setLabel("全选", kSwitchLabelRight);
    }
}

void GameMailListLayer::check(const std::string& id, bool on) {
    auto found = std::find(m_checkedIds->begin(), m_checkedIds->end(), id);
    // Adding looks for the id first, so it stands in the set once however often it is checked, and
    // the delete request names it once.
    if (on && found == m_checkedIds->end()) m_checkedIds->push_back(id);
    if (!on && found != m_checkedIds->end()) m_checkedIds->erase(found);
}

void GameMailListLayer::controlCheckBoxCallback(engine::Ref* sender, uint32_t) {
    auto* box = dynamic_cast<UICheckBox*>(sender);
    // The box's value is the mail's id as text, given when the row was made.
    if (box) check(box->getValue(), box->isOn());
}

void GameMailListLayer::controlCheckBoxSelect(engine::Ref*, uint32_t) {
    if (!m_selectAll) return;
    bool on = m_selectAll->isOn();
    for (int i = 0; i < mail::kRowsPerPage; ++i) {
        UICheckBox* box = rowBox(i);
        // Rows without a mail are disabled; skipping them keeps their blank header's id out of the
        // set.
        if (!box || !box->isEnabled()) continue;
        box->setOn(on);
        check(box->getValue(), on);
    }
    // The caption names what the next tap does: cancel while all are selected, select all
    // otherwise.
    m_selectAll->setLabel(on ? "取消" : "全选", kSwitchLabelRight);
}

void GameMailListLayer::controlDeleteAllCallback(engine::Ref*, uint32_t) {
    GameDialog::create("你确定要删除所有邮件？", this, &GameMailListLayer::dialogDeleteAllCallback, false,
                       "提示");
}

void GameMailListLayer::dialogDeleteAllCallback(bool yes) {
    // A no sends nothing and leaves the rows and checks as they are.
    if (yes) sendLocked(msg::kMailDeleteAll);
}
