// The inbox tab of the mail window: five rows a page with their check boxes, select-all, the
// pager, delete-all and delete-checked. The rows are drawn from the window's page of headers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"
#include "social/mail/MailMessages.h"

class UICheckBox;
class UIPageBox;

// One inbox row: the mail's header in its columns, highlighted while pressed.
class GameMailListItem : public engine::MenuItem {
public:
    static constexpr const char* kHighlight = "r_c.png";

    static GameMailListItem* create(const MailDetailDto& header, std::function<void(long long)> onClick,
                                    engine::Size size);
    using engine::MenuItem::init;
    bool init(const MailDetailDto& header, std::function<void(long long)> onClick, engine::Size size) {
        return initWithTarget(header, std::move(onClick), size);
    }
    virtual bool initWithTarget(const MailDetailDto& header, std::function<void(long long)> onClick,
                                engine::Size size);
    void selected() override;
    void unselected() override;

    long long mailId = 0;
    bool m_selected = false;
};

class GameMailListLayer : public engine::Layer {
public:
    static constexpr float kRowGap = 80;
    static constexpr float kRowHeight = 70;

    static GameMailListLayer* create(std::vector<MailDetailDto>* pageMails,
                                     std::vector<std::string>* checkedIds, engine::Size size);
    using engine::Layer::init;
    bool init(std::vector<MailDetailDto>* pageMails, std::vector<std::string>* checkedIds, engine::Size size);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void postPageData();
    void pageChangeCallback(engine::Ref* sender, int page);
    void createMailListBycacheData();
    void controlCheckBoxCallback(engine::Ref* sender, uint32_t event);
    void controlCheckBoxSelect(engine::Ref* sender, uint32_t event);
    void controlDeleteAllCallback(engine::Ref* sender, uint32_t event);
    void dialogDeleteAllCallback(bool yes);

    // What the window does for a row and for "删 除".
    std::function<void(long long)> m_onOpen;
    std::function<void()> m_onDeleteChecked;

    UICheckBox* selectAll() const { return m_selectAll; }
    UICheckBox* rowBox(int row) const;
    GameMailListItem* rowItem(int row) const;

    int m_pageCount = 1;
    int m_page = 1;
    bool m_hasData = false;

private:
    void drawFrame();
    void check(const std::string& id, bool on);

    std::vector<MailDetailDto>* m_pageMails;
    std::vector<std::string>* m_checkedIds;
    engine::Node* m_rows = nullptr;     // child
    UICheckBox* m_selectAll = nullptr;  // child
    UIPageBox* m_pager = nullptr;       // child
    MessageHandlers m_handlers{this};
    // The page each list request asked for: only the page the pager shows is kept.
    RequestBook<int> m_pageAsks{msg::kMailPage};
};
