/*
 * Lists the FAQ categories and slides the questions of a touched one in over them. onEnter builds
 * the panel and requests the categories, and responeFAQClassify fills the table. A touch leads to
 * openCategory, which moves a CommonSubLayer in from the right, and onBack moves it out again.
 * m_subLayer is set as soon as a list exists, but m_listOpen only while it rests fully in view,
 * which is when the back button works. The raw child pointers are valid until startAfresh clears
 * them together with the children.
 */
#include "help/helpdesk/HelpCommonLayer.h"

#include "common/Place.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/widgets/ScrollView.h"
#include "help/helpdesk/CommonSubLayer.h"
#include "help/service/HelpDesk.h"
#include "help/service/HelpJson.h"
#include "ui/UIButtonObject.h"

namespace {
// The table is added to the same panel without an order of its own, so the host needs a high one
// for the list to cover the categories.
constexpr int kHostZ = 100;
constexpr int kBackZ = 5;
}  // namespace

HelpCommonLayer* HelpCommonLayer::create(engine::Size size) {
    return engine::create<HelpCommonLayer>(size);
}

bool HelpCommonLayer::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}

void HelpCommonLayer::onEnter() {
    engine::Layer::onEnter();
    // Built once a showing of the tab: a window that comes back from under another screen shows
    // the same categories, with the same questions slid in.
    if (m_panel) return;
    engine::Size size = contentSize();
    // Leaves 10 points at the sides and the top and 100 below for the back button: a layer of 700
    // x 500 gets a panel of 680 x 390.
    engine::Size panel{size.width - 20, size.height - 110};
    m_panel = help::framedPanel(panel);
    m_panel->setPosition(10, 100);
    addChild(m_panel);

    engine::Size view{panel.width - 4, panel.height - 4};
    auto* host = engine::ScrollView::create(view, nullptr);
    // The host serves as a window that clips the sliding list, not as something to scroll;
    // clipping hides the list while it stands to the right of the view.
    host->setTouchEnabled(false);
    host->setClippingToBounds(true);
    m_hostContent = engine::Node::create();
    m_hostContent->setContentSize(view);
    host->setContainer(m_hostContent);
    host->setPosition(2, 2);
    m_panel->addChild(host, kHostZ);
    m_host = host;

    m_backButton = UIButtonObject::createDefault(this, &HelpCommonLayer::onBack, "返回");
    m_backButton->setAnchorPoint({1, 0});
    m_backButton->setPosition(panel.width - 10, 20);
    m_backButton->setVisible(false);
    addChild(m_backButton, kBackZ);
    requestFAQClassify();
}

// Empties the layer so that the next onEnter builds it anew. Every pointer to a child must be
// cleared along with the children: m_panel being null is what lets onEnter build, and a null
// m_backButton stops the end of a slide still under way.
void HelpCommonLayer::startAfresh() {
    removeAllChildren();
    m_categories.clear();
    m_table = nullptr;
    m_subLayer = nullptr;
    m_panel = m_host = m_hostContent = nullptr;
    m_backButton = nullptr;
    m_listOpen = false;
    m_selected = -1;
}

void HelpCommonLayer::requestFAQClassify() {
    help::request(help::tag::kFaqTypes, help::kFaq, "Type", {{"lang", "10"}}, this,
                  &HelpCommonLayer::responeFAQClassify);
}

int HelpCommonLayer::responeFAQClassify(const char* body) {
    auto root = helpjson::parse(body ? body : "");
    // An unreadable body leaves the categories already shown in place.
    if (!root) return 0;
    const Json::Value& data = helpjson::member(*root, "data");
    m_categories.clear();
    for (unsigned i = 0; data.isArray() && i < data.size(); ++i) {
        const Json::Value& entry = data[i];
        // The values are given by position, so their order has to follow the fields of FAQData.
        m_categories.push_back({helpjson::decimal(entry, "Id"), helpjson::decimal(entry, "game_type_id"),
                                helpjson::decimal(entry, "lang_id"), helpjson::decimal(entry, "count"),
                                helpjson::text(entry, "name"), helpjson::decimal(entry, "sort_id"),
                                helpjson::decimal(entry, "copy_from")});
    }
    rebuildTable();
    return 0;
}

void HelpCommonLayer::rebuildTable() {
    // An answer that arrives after startAfresh finds no panel; the categories are requested again
    // when the layer is next built.
    if (!m_panel) return;
    m_selected = -1;
    if (m_table) m_table->removeFromParent();
    engine::Size panel = m_panel->contentSize();
    m_table = engine::TableView::create(this, engine::Size{panel.width - 4, panel.height - 4});
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    m_table->setPosition(2, 2);
    m_panel->addChild(m_table);
    m_table->reloadData();
}

engine::Size HelpCommonLayer::cellSizeForTable(engine::TableView*) {
    engine::Size panel = m_panel ? m_panel->contentSize() : engine::Size{};
    return {panel.width - 2, panel.height / kVisibleRows};
}

// With 5 categories there are 6 rows; the row at index 5 has no name, and touching it only
// highlights it.
unsigned HelpCommonLayer::numberOfCellsInTableView(engine::TableView*) {
    // One empty row closes the list.
    return static_cast<unsigned>(m_categories.size()) + 1;
}

engine::TableViewCell* HelpCommonLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    std::string name = idx < m_categories.size() ? m_categories[idx].name : std::string();
    return help::stripedRow(cellSizeForTable(table), idx, name, static_cast<int>(idx) == m_selected);
}

void HelpCommonLayer::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    // Read before the reload: it may recycle the touched cell.
    unsigned idx = cell->idx();
    m_selected = static_cast<int>(idx);
    table->reloadData();
    if (idx >= m_categories.size()) return;
    const FAQData& category = m_categories[idx];
    m_kindId = category.id;
    m_kindCount = category.count;
    openCategory(category);
}

// Replaces whatever list is there with a new one, which starts just outside the view and slides to
// x 0. With a view 676 wide it starts at x 676.
void HelpCommonLayer::openCategory(const FAQData& category) {
    removeList();
    engine::Size view = m_hostContent->contentSize();
    CommonSubLayer* list = CommonSubLayer::create(category.id, category.count, view);
    if (!list) return;
    list->setPosition(view.width, 0);
    m_hostContent->addChild(list);
    m_subLayer = list;
    // The slide may outlast this layer, so its end goes through a weak reference instead of a bare
    // pointer.
    engine::WeakRef<HelpCommonLayer> self(this);
    list->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideSeconds, {0, 0}), engine::CallFunc::create([self] {
             HelpCommonLayer* layer = self.get();
             if (!layer || !layer->m_backButton) return;
             layer->m_backButton->setVisible(true);
             // Set only when the slide has ended, so onBack cannot start an outward move against
             // the inward one.
             layer->m_listOpen = true;
         })}));
}

void HelpCommonLayer::onBack(engine::Ref*, uint32_t) {
    if (!m_listOpen || !m_subLayer) return;
    // Cleared before the slide starts, so a second press on the button during it does nothing.
    m_listOpen = false;
    engine::WeakRef<HelpCommonLayer> self(this);
    float width = m_hostContent->contentSize().width;
    m_subLayer->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kSlideSeconds, {width, 0}), engine::CallFunc::create([self] {
             HelpCommonLayer* layer = self.get();
             if (!layer || !layer->m_backButton) return;
             layer->m_backButton->setVisible(false);
             // The list is kept until it has left the view; the next touch on a category creates a
             // new one that loads from page 1.
             layer->removeList();
         })}));
}

// Can be called with no list present, as openCategory does on the first touch.
void HelpCommonLayer::removeList() {
    if (m_subLayer) m_subLayer->removeFromParent();
    m_subLayer = nullptr;
    m_listOpen = false;
}
