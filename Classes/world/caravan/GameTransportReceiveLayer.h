// The receive tab of the caravan window: caravans other players send to this one, a page at a
// time; a caravan still waiting can be taken in or ignored.
#pragma once

#include "common/RequestBook.h"
#include "world/caravan/CaravanMessages.h"
#include "world/caravan/GameTransportCaravanTab.h"

class UIButtonObject;
class UIPageBox;

class GameTransportReceiveLayer : public GameTransportCaravanTab {
public:
    static GameTransportReceiveLayer* create(engine::Size size) {
        return engine::create<GameTransportReceiveLayer>(size);
    }

    void onMsg(InputMessage* message) override;

    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    UIButtonObject* ignoreButton() const { return m_ignoreButton; }
    UIButtonObject* receiveButton() const { return m_receiveButton; }
    UIPageBox* pager() const { return m_pager; }

protected:
    void listen() override;
    void draw() override;
    void requestList() override;
    bool fillRow(int index, GameListItemLayer* row) override;
    void rowSelected() override;

private:
    void onList(InputMessage* message);
    void ignore();
    void receive();
    void pageMoved(engine::Ref* sender, int page);
    // Both actions apply only to a shown caravan that still waits.
    void updateButtons();

    int m_receivedCount = 0;
    int m_receiveLimit = 0;
    int m_pageCount = 0;
    int m_page = 1;
    // The page each list was asked for: the list names no page, and one the pager has left is not
    // drawn under the page shown.
    RequestBook<int> m_pageAsks{msg::kReceiveList};
    UIButtonObject* m_ignoreButton = nullptr;  // children while shown
    UIButtonObject* m_receiveButton = nullptr;
    UIPageBox* m_pager = nullptr;
};
