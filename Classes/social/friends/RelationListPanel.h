// The list of the social window's friends or blacklist tab: the entries a page of six at a time
// as the player scrolls, the selection, and the buttons for the selected entry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "social/friends/FriendMessages.h"

class StripedTable;

class RelationListPanel : public engine::Layer {
public:
    using engine::Layer::init;
    bool init(float width, float height);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void dataInit();
    void drawBtn(bool selected);
    void createTableView();
    void addFriend(engine::Ref* sender, uint32_t event);
    void addFriendOK(engine::Node* dialog, std::optional<std::string> name);
    void onDelClick(engine::Ref* sender, uint32_t event);

    StripedTable* table() const { return m_table; }
    // The selected entry, or null.
    const FriendInfoDto* selectedEntry() const;

    int m_totalCount = 0;
    int m_pageCount = 1;
    int m_page = 1;
    std::vector<FriendInfoDto> m_entries;
    int m_selectedIndex = -1;
    long long m_selectedId = 0;
    bool m_needTable = true;

protected:
    virtual relation::Kind kind() const = 0;
    virtual void requestPage(int page) = 0;
    // The add button's caption, then the selection's buttons right to left after it.
    virtual const char* addCaption() const = 0;
    virtual void addSelectionButtons(std::vector<engine::Node*>& buttons) = 0;
    virtual void addByName(const std::string& name) = 0;
    virtual void deleteEntry(long long playerId) = 0;
    // Sends the page request of this list.
    void sendPage(int page);

private:
    void onList(InputMessage* message);
    void drawRow(engine::Node* row, int index);
    void touchRow(int index);

    StripedTable* m_table = nullptr;    // child
    engine::Node* m_buttons = nullptr;  // child
    // The page each request of this list asked for. A first page starts the list afresh, so two
    // reloads in a row never show the entries twice; the other list's late page is not this one's.
    RequestBook<int> m_pageAsks{msg::kRelationPage};
    MessageHandlers m_handlers{this};
};
