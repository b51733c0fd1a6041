// The pavilion "聚贤阁": a tabbed window in which the player recruits and dismisses retainers
// ("家将"): martial-world, reputation and elite retainers, and the recruit hall when that feature
// is open. Closing it leads to the generals window.
#pragma once

#include <array>

#include "common/GameDialogBaseLayer.h"
#include "general/pavilion/PavilionMessages.h"

// Recruit-done flags, one a tab: 1 when another tab recruited since this tab drew its list.
// They live for the whole process.
extern std::array<int, kPavilionTabCount> m_isZhaoMuEventOver;
// Marks every tab but `tab` stale and `tab` fresh.
void setZhaoMuEventOverArrBy(int tab);
// Whether `tab` is stale; reading clears it.
bool getZhaoMuEventOverArrBy(int tab);

class GamePavilionLayer : public GameDialogBaseLayer {
public:
    static constexpr int kGuideTabAnchor = 242;

    static GamePavilionLayer* create();
    bool init() override { return initPavilionLayer(); }
    bool initPavilionLayer();

    void showPanelItemCallBack(int index);
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    int shownTab() const { return m_shownTab; }
    // Set by the recruit hall when its own recruitment is answered; the elite tab reloads then.
    bool recruitHallRecruited() const { return m_hallRecruited; }

protected:
    void onEnter() override;

private:
    int m_shownTab = 0;
    bool m_hallRecruited = false;
};
