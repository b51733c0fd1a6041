// The "处理问题" tab: the player's work orders five to a page, with title, type and handling
// status; chosen or all orders can be deleted, and touching one opens its dialogue.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class UICheckBox;
class UIPageBox;

class HelpDisposeLayer : public engine::Layer {
public:
    struct Order {
        int orderId = 0;
        int questionType = 0;
        std::string title;
        int orderStatus = 0;
    };
    static constexpr int kRows = 5;
    static constexpr int kCheckTag = 10;  // + row
    static constexpr int kMarkerZ = 99;

    static HelpDisposeLayer* create(engine::Size size);
    bool init(engine::Size size);

    void requestOrderList(int page, int pageSize);
    void requestOrderDetail(int orderId);
    void requestDeleteOrder(const std::string& ids);
    void requestDeleteAllOrder();
    // The answer to the request of `page`: a page the pager has left is not shown.
    int responeOrderList(int page, const char* body);
    // The dialogue of order `asked`, shown only while it is still the order last tapped.
    int responeOrderDetail(int asked, const char* body);
    int responeDeleteOrder(const char* body);
    int responeDeleteAllOrder(const char* body);

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    const std::vector<Order>& orders() const { return m_orders; }
    int rowCount() const { return m_rowCount; }
    int totalPages() const { return m_totalPages; }
    UIPageBox* pageBox() const { return m_pageBox; }
    UICheckBox* checkBox(int row) const;
    engine::Node* rowPanel(int row) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    float rowHeight() const { return contentSize().height / 7; }
    void onPageChange(engine::Ref* sender, int page);
    void onDelete(engine::Ref* sender, uint32_t controlEvent);
    void onDeleteAll(engine::Ref* sender, uint32_t controlEvent);
    void onCheck(engine::Ref* sender, uint32_t controlEvent) {}
    void redrawRows();
    void selectRow(int row);
    void removeMarker();
    int onDeleted(const char* body);
    void reloadFromStart();

    std::vector<Order> m_orders;
    int m_currentPage = 1;
    int m_totalPages = 1;
    int m_rowCount = 0;
    // The order last asked for: a dialogue without lines names no order of its own.
    int m_requestedOrder = -1;
    UIPageBox* m_pageBox = nullptr;    // child
    engine::Node* m_marker = nullptr;  // child of a row panel
    bool m_built = false;
};
