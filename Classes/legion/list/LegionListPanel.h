// The paged list of legions a player without one can apply to; its look button shows a legion's
// details in the legion window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "common/records/LegionRecords.h"
#include "engine/scene/Layer.h"
#include "legion/window/LegionMessages.h"

class StripedTable;
class UIButtonObject;

class LegionListPanel : public engine::Layer {
public:
    // Told with the panel when the player looks at the selected legion.
    using LookHandler = std::function<void(LegionListPanel*)>;

    // `selector` is called only while `target` (the legion window) lives.
    static LegionListPanel* create(engine::Size size, engine::Ref* target, LookHandler selector);
    using engine::Layer::init;
    bool init(engine::Size size, engine::Ref* target, LookHandler selector);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void controlLook(engine::Ref* sender, uint32_t event);
    void controlApply(engine::Ref* sender, uint32_t event);
    void controlWithdraw(engine::Ref* sender, uint32_t event);

    StripedTable* table() const { return m_table; }

    int m_appliedLegionId = 0;
    int m_pageCount = 1;
    std::vector<LegionDto> m_legions;
    int m_page = 1;
    std::string m_filter;  // sent with every page; always empty
    bool m_loaded = false;
    int m_selectedId = 0;
    LegionDto m_selected;  // the selected legion
    int m_selectedRow = -1;
    engine::WeakRef<engine::Ref> m_lookTarget;
    LookHandler m_lookSelector;

private:
    void requestPage(int page);
    void resetList();
    void onList(InputMessage* message);
    void drawTable();
    void drawRow(engine::Node* row, int index);
    void selectRow(int index);
    void drawButtons();
    void onApplyMessage(engine::Node* dialog, std::optional<std::string> text);

    StripedTable* m_table = nullptr;    // child
    engine::Node* m_buttons = nullptr;  // child
    // The page each request of the list asked for: a first page starts the list afresh, and a page
    // of the list as it was before a reload is not this list's.
    RequestBook<int> m_pageAsks{msg::kLegionList};
    MessageHandlers m_handlers{this};
};
