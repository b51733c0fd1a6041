#include "help/orders/HelpDisposeLayer.h"

#include <ctime>

#include <fmt/format.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/cover/GameCover.h"
#include "entry/cover/ServerDto.h"
#include "help/orders/QuestionRepeatLayer.h"
#include "help/service/HelpDesk.h"
#include "help/service/HelpJson.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIPageBox.h"

namespace {
constexpr int kPageSize = 5;
constexpr int kRowPanelTag = 0;  // + row
constexpr int kRowLabelTag = 50;
constexpr float kPanelHeight = 70;

std::string serverMarking() {
    return GameCover::defserver ? GameCover::defserver->address : std::string();
}
std::string nickname() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData.m_nickName : std::string();
}

// One dialogue line as a block: who spoke, when (local time), and what.
std::string dialogueBlock(const Json::Value& line) {
    std::time_t when = static_cast<std::time_t>(helpjson::decimal64(line, "create_time"));
    std::tm local{};
    localtime_r(&when, &local);
    bool staff = helpjson::decimal(line, "qa") != 0;
    return fmt::format("{} {:02d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}\n{}\n", staff ? "客服" : "您",
                       local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec, helpjson::text(line, "content"));
}
}  // namespace

HelpDisposeLayer* HelpDisposeLayer::create(engine::Size size) {
    return engine::create<HelpDisposeLayer>(size);
}

bool HelpDisposeLayer::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}

void HelpDisposeLayer::onEnter() {
    engine::Layer::onEnter();
    float w = contentSize().width, h = contentSize().height, r = rowHeight();
    place::label(this, "标题", help::kTextSize, {.position = {140, h - r / 2}, .anchor = {0, 0.5f}},
                 help::kLightBlue);
    place::label(this, "问题类型", help::kTextSize, {.position = {(w - 160) / 2 + 100, h - r / 2}},
                 help::kLightBlue);
    place::label(this, "状态", help::kTextSize, {.position = {w - 100, h - r / 2}, .anchor = {1, 0.5f}},
                 help::kLightBlue);
    m_pageBox = UIPageBox::create(1, 1, this, &HelpDisposeLayer::onPageChange);
    m_pageBox->setAnchorPoint({0, 0.5f});
    m_pageBox->setPosition(40, r / 2);
    addChild(m_pageBox, 1);
    UIButtonObject* remove = UIButtonObject::createDefault(this, &HelpDisposeLayer::onDelete, "删 除");
    remove->setPosition(w - 120, r / 2);
    addChild(remove, 1);
    UIButtonObject* removeAll =
        UIButtonObject::createDefault(this, &HelpDisposeLayer::onDeleteAll, "全部删除");
    removeAll->setPosition(
        w - 120 - remove->contentSize().width / 2 - 20 - removeAll->contentSize().width / 2, r / 2);
    addChild(removeAll, 1);
    for (int i = 0; i < kRows; ++i) {
        float y = h - r - 50 - static_cast<float>(i) * r;
        UICheckBox* check =
            UICheckBox::createDefault(fmt::format("{}", i), this, &HelpDisposeLayer::onCheck, 0, "");
        check->setEnabled(false);
        check->setPosition(40, y);
        addChild(check, 1, kCheckTag + i);
        engine::Node* panel = help::framedPanel({w - 160, kPanelHeight});
        panel->setAnchorPoint({0, 0.5f});
        panel->setPosition(40 + 60, y);
        addChild(panel, 1, kRowPanelTag + i);
    }
    setTouchEnabled(true);
    requestOrderList(1, kPageSize);
}

void HelpDisposeLayer::onExit() {
    removeAllChildren();
    m_marker = nullptr;
    m_pageBox = nullptr;
    m_orders.clear();
    m_currentPage = m_totalPages = 1;
    m_rowCount = 0;
    engine::Layer::onExit();
}

void HelpDisposeLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

UICheckBox* HelpDisposeLayer::checkBox(int row) const {
    return dynamic_cast<UICheckBox*>(getChildByTag(kCheckTag + row));
}

engine::Node* HelpDisposeLayer::rowPanel(int row) const {
    return row >= 0 && row < kRows ? getChildByTag(kRowPanelTag + row) : nullptr;
}

// ---- Requests ----

void HelpDisposeLayer::requestOrderList(int page, int pageSize) {
    help::request(help::tag::kOrderList, help::kWorkOrder, "WorkOrderList",
                  {{"user_account", GameCover::getAccount()},
                   {"user_nickname", nickname()},
                   {"server_marking", serverMarking()},
                   {"status", "-1"},
                   {"page", std::to_string(page)},
                   {"page_size", std::to_string(pageSize)}},
                  this, [this, page](const char* body) { return responeOrderList(page, body); });
}

void HelpDisposeLayer::requestOrderDetail(int orderId) {
    help::request(help::tag::kOrderDetail, help::kWorkOrder, "WorkOrderDetail",
                  {{"user_account", GameCover::getAccount()},
                   {"user_nickname", nickname()},
                   {"work_order_id", std::to_string(orderId)}},
                  this, [this, orderId](const char* body) { return responeOrderDetail(orderId, body); });
}

void HelpDisposeLayer::requestDeleteOrder(const std::string& ids) {
    help::request(help::tag::kOrderDelete, help::kWorkOrder, "Del", {{"id", ids}}, this,
                  &HelpDisposeLayer::responeDeleteOrder);
}

void HelpDisposeLayer::requestDeleteAllOrder() {
    help::request(help::tag::kOrderDeleteAll, help::kWorkOrder, "DelAll",
                  {{"user_account", GameCover::getAccount()},
                   {"user_nickname", nickname()},
                   {"server_marking", serverMarking()},
                   {"status", "-1"}},
                  this, &HelpDisposeLayer::responeDeleteAllOrder);
}

// ---- Answers ----

int HelpDisposeLayer::responeOrderList(int page, const char* body) {
    if (page != m_currentPage) return 0;
    auto root = helpjson::parse(body ? body : "");
    if (!root) return 0;
    m_orders.clear();
    if (helpjson::integer(*root, "status") != 0) {
        const Json::Value& data = helpjson::member(*root, "data");
        const Json::Value& list = helpjson::member(data, "list");
        for (unsigned i = 0; list.isArray() && i < list.size(); ++i) {
            const Json::Value& o = list[i];
            m_orders.push_back({helpjson::decimal(o, "id"), helpjson::decimal(o, "type"),
                                helpjson::text(o, "title"), helpjson::decimal(o, "status")});
        }
        int total = helpjson::decimal(data, "total");
        if (total > 0) m_totalPages = total / kPageSize + (total % kPageSize ? 1 : 0);
        if (m_pageBox) m_pageBox->setInitData(m_currentPage, m_totalPages);
    }
    redrawRows();
    return 0;
}

int HelpDisposeLayer::responeOrderDetail(int asked, const char* body) {
    // An order the player has tapped away from since (past the wait) opens no dialogue.
    if (asked != m_requestedOrder) return 0;
    auto root = helpjson::parse(body ? body : "");
    if (!root || helpjson::integer(*root, "status") == 0) return 0;
    const Json::Value& ext = helpjson::member(*root, "ext");
    const Json::Value& lines = helpjson::member(*root, "data");
    std::string dialogue;
    int orderId = -1;
    for (unsigned i = 0; lines.isArray() && i < lines.size(); ++i) {
        dialogue += dialogueBlock(lines[i]);
        orderId = helpjson::decimal(lines[i], "work_order_id");
    }
    if (orderId < 0) orderId = m_requestedOrder;
    QuestionRepeatLayer* dialog =
        QuestionRepeatLayer::create(orderId, helpjson::text(ext, "title"), dialogue,
                                    helpjson::decimal(ext, "ev"), helpjson::decimal(ext, "status"));
    if (dialog) GameLayerManager::addLayer(dialog, false);
    return 0;
}

int HelpDisposeLayer::responeDeleteOrder(const char* body) {
    return onDeleted(body);
}

int HelpDisposeLayer::responeDeleteAllOrder(const char* body) {
    return onDeleted(body);
}

int HelpDisposeLayer::onDeleted(const char* body) {
    auto root = helpjson::parse(body ? body : "");
    if (!root) return 0;
    if (helpjson::integer(*root, "status") == 0) {
        GameScene::popMessage("删除失败", help::kTextSize);
        return 0;
    }
    GameScene::popMessage("删除成功", help::kTextSize);
    reloadFromStart();
    return 0;
}

void HelpDisposeLayer::reloadFromStart() {
    m_orders.clear();
    redrawRows();
    m_currentPage = m_totalPages = 1;
    if (m_pageBox) m_pageBox->setInitData(1, 1);
    removeMarker();
    requestOrderList(1, kPageSize);
}

// ---- Rows ----

void HelpDisposeLayer::redrawRows() {
    m_rowCount = std::min(static_cast<int>(m_orders.size()), kRows);
    for (int i = 0; i < kRows; ++i) {
        UICheckBox* check = checkBox(i);
        engine::Node* panel = rowPanel(i);
        if (!check || !panel) continue;
        check->setOn(false);
        check->setEnabled(i < m_rowCount);
        panel->removeAllChildrenByTag(kRowLabelTag);
        if (i >= m_rowCount) continue;
        const Order& order = m_orders[static_cast<std::size_t>(i)];
        engine::Size size = panel->contentSize();
        float mid = size.height / 2;
        place::label(panel, order.title, help::kTextSize,
                     {.position = {40, mid}, .anchor = {0, 0.5f}, .tag = kRowLabelTag});
        place::label(panel, help::questionTypeName(order.questionType), help::kTextSize,
                     {.position = {size.width / 2, mid}, .tag = kRowLabelTag});
        place::label(panel, help::orderStatusName(order.orderStatus), help::kTextSize,
                     {.position = {size.width - 40, mid}, .anchor = {1, 0.5f}, .tag = kRowLabelTag});
    }
}

bool HelpDisposeLayer::onTouchBegan(engine::Touch* touch) {
    for (int i = 0; i < m_rowCount; ++i) {
        engine::Node* panel = rowPanel(i);
        if (!panel) continue;
        engine::Vec2 at = panel->convertTouchToNodeSpace(touch);
        engine::Size size = panel->contentSize();
        if (at.x >= 0 && at.y >= 0 && at.x < size.width && at.y < size.height) {
            selectRow(i);
            return true;
        }
    }
    return false;
}

void HelpDisposeLayer::selectRow(int row) {
    engine::Node* panel = rowPanel(row);
    removeMarker();
    auto* marker = engine::Scale9Sprite::create("r_c.png");
    marker->setPreferredSize(panel->contentSize());
    marker->setAnchorPoint({0, 0});
    panel->addChild(marker, kMarkerZ);
    m_marker = marker;
    m_requestedOrder = m_orders[static_cast<std::size_t>(row)].orderId;
    requestOrderDetail(m_requestedOrder);
    for (int i = 0; i < kRows; ++i) {
        if (UICheckBox* check = checkBox(i)) check->setOn(i == row);
        if (i >= m_rowCount) continue;
        for (const auto& child : rowPanel(i)->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && child->tag() == kRowLabelTag)
                label->setColor(i == row ? help::kYellow : engine::colors::kWhite);
        }
    }
}

void HelpDisposeLayer::removeMarker() {
    if (m_marker) m_marker->removeFromParent();
    m_marker = nullptr;
}

void HelpDisposeLayer::onPageChange(engine::Ref*, int page) {
    removeMarker();
    m_currentPage = page;
    requestOrderList(page, kPageSize);
}

void HelpDisposeLayer::onDelete(engine::Ref*, uint32_t) {
    if (m_orders.empty()) return GameScene::popMessage("已全部删除", help::kTextSize);
    std::string ids;
    for (int i = 0; i < m_rowCount; ++i) {
        UICheckBox* check = checkBox(i);
        if (!check || !check->isOn()) continue;
        int id = m_orders[static_cast<std::size_t>(i)].orderId;
        ids += ids.empty() ? fmt::format("{}", id) : fmt::format(",{}", id);
    }
    if (ids.empty()) return GameScene::popMessage("请选择要删除的项", help::kTextSize);
    requestDeleteOrder(ids);
}

void HelpDisposeLayer::onDeleteAll(engine::Ref*, uint32_t) {
    if (m_orders.empty()) return GameScene::popMessage("已全部删除", help::kTextSize);
    requestDeleteAllOrder();
}
