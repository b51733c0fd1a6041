// The tea house, a body of the main screen: the tea room on a map the player drags, four tables
// a page, the seated guests drawn sipping tea, and the pager at the bottom. Tapping a table opens
// its seats; a guest who sat down or left makes the page be asked again when it next shows.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "engine/widgets/MenuItem.h"
#include "world/common/PagedMapLayer.h"
#include "world/teahouse/TeaHouseMessages.h"

// A table's tap target on the room: the table picture, orange while pressed.
class GameTeaHouseTabelMenu : public engine::MenuItemSprite {
public:
    static constexpr const char* kPicture = "teahouse/dt_cg_cz.png";
    static constexpr engine::Color3B kPressedColor{255, 127, 0};

    static GameTeaHouseTabelMenu* create(int table, engine::Ref* target, Callback callback) {
        return engine::create<GameTeaHouseTabelMenu>(table, target, std::move(callback));
    }
    template <class T, class Sender>
    static GameTeaHouseTabelMenu* create(int table, T* target, void (T::*selector)(Sender*)) {
        return create(table, target, bind(target, selector));
    }
    using engine::MenuItemSprite::init;
    bool init(int table, engine::Ref* target, Callback callback);

    int table() const { return m_table; }

private:
    int m_table = 0;  // 1..4 on the page
};

class GameTeaHouseLayer : public PagedMapLayer {
public:
    static constexpr int kFigureTag = 3;
    static constexpr int kTableMenuTag = 4;
    static constexpr int kMarkerTag = 5;
    static constexpr int kTableMenuZ = 5;
    static constexpr int kMarkerZ = 5;

    GameTeaHouseLayer();
    static GameTeaHouseLayer* create() { return engine::create<GameTeaHouseLayer>(); }
    bool init() override;
    ~GameTeaHouseLayer() override;

    // No message of its own reaches it this way.
    virtual void onMsg(InputMessage* message) {}

    // The page is asked again the next time the tea house shows (a guest sat down or left).
    void needsReload() { m_pageStale = true; }
    bool reloadPending() const { return m_pageStale; }
    const std::string& titlePrefix() const { return m_pagePrefix; }
    const std::vector<TeaTableDto>& tables() const { return m_tables; }
    const std::vector<int>& loadedRoles() const { return m_loadedRoles; }
    engine::Node* tableMenu() const;

    void tableCallback(engine::Ref* sender);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onPage(InputMessage* message);
    void requestPage() override;
    void drawPage() override;
    void addTableTargets();
    void drawGuest(const TeaTableDto& guest, long long ownId);
    engine::Sprite* makeFigure(int role, int direction);
    void freeRoles();

    std::vector<TeaTableDto> m_tables;
    std::vector<int> m_loadedRoles;
};
