// The server list: reads the home server's list, chooses the default server for the cover (last
// login first, then the first recommended one) and, when the player asked for it, shows every
// server on a full-window screen where a touch on a server chooses it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/GameDialogBase.h"
#include "engine/core/Ref.h"
#include "entry/cover/ServerDto.h"

class GameServerPanel;
class UIPageBox;
class UIPanelColor;

class GameServerList : public GameDialogBase {
public:
    static constexpr int kRecentTag = 988;
    static constexpr int kRecommendedTag = 987;
    static constexpr int kAllTag = 986;
    static constexpr int kPagerTag = 1877;
    static constexpr int kPerPage = 20;
    static constexpr int kColumns = 4;

    // `chosen` receives the choice (the cover's chosen server); it is not owned.
    static GameServerList* create(ServerDto* chosen) { return engine::create<GameServerList>(chosen); }
    using GameDialogBase::init;
    bool init(ServerDto* chosen);
    bool isFull() override { return true; }

    // Reads the home server's answer and fills the panels.
    void onMsg(InputMessage* message);
    void onPageChange(engine::Ref* sender, int page);
    // Pops the list.
    virtual void close();
    void closeButtonEvent(engine::Ref* sender, uint32_t event) override { close(); }
    GameServerPanel* createServerDataPanel(const ServerDto& server);
    // The maintenance dialog's callback: nothing to do, the list stays.
    void closeGame(bool ok) {}

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override { releasePressed(); }
    void onTouchCancelled(engine::Touch* touch) override { releasePressed(); }

    int pageIndex() const { return m_pageIndex; }
    const std::vector<ServerDto>& servers() const { return m_servers; }
    UIPanelColor* panel(int tag) const;

private:
    void addPanel(int tag, std::string_view title, engine::Size size, engine::Vec2 corner);
    void addLegend();
    void stuffServerList();
    void stuffLastLogin();
    void stuffRecommended();
    // Panels are placed by their top-left corner.
    void placeServer(UIPanelColor* parent, const ServerDto& server, engine::Vec2 topLeft);
    void releasePressed();

    ServerDto* m_defServer = nullptr;
    int m_pageIndex = 0;
    std::array<std::string, 2> m_lastLoginServerDomain;
    std::vector<ServerDto> m_servers;
    std::vector<ServerDto> m_recommended;
    const ServerDto* m_choice = nullptr;  // into m_servers, while reading
    // The panel under the finger between touch-down and touch-up; it dies with the list.
    engine::WeakRef<GameServerPanel> m_pressed;
    UIPageBox* m_pager = nullptr;  // child
};
