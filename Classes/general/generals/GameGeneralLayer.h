// The generals window (家将): tabs for a general's details, training, meridians and acupoints,
// over the one list of the player's generals that the window loads when it opens and hands to
// its pages; two buttons beside the tabs open the pavilion and the formation.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"
#include "common/records/GeneralDto.h"
#include "general/generals/GeneralMessages.h"

class GameGeneralPersonLayer;
class UIButtonObject;

class GameGeneralLayer : public GameDialogBaseLayer {
public:
    // The window opened on a tab (a position among the tabs present; one out of range is 0).
    static GameGeneralLayer* create(int tab);
    // The window open now; without one, a bare window (no tabs, an empty list, the numbers -1)
    // that lives until the end of the frame, so read it at once and keep nothing of it.
    static GameGeneralLayer* shareInstance();
    // Whether a window is open (or a bare one is still alive).
    static bool hasInstance() { return m_sharedLayer != nullptr; }

    bool init() override { return true; }
    bool initGeneralLayer(int tab);
    ~GameGeneralLayer() override;

    void radioSelectCallback(engine::Ref* sender, uint32_t controlEvent) override;
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void buttonPavilionCallback(engine::Ref* sender, uint32_t controlEvent);
    void buttonMatrixCallback(engine::Ref* sender, uint32_t controlEvent);

    void onMsgGeneralList(InputMessage* message);
    void onJIJIANGinfoMsg(InputMessage* message);

    // The player's generals; pages point into it, so entries change only in place or by removal.
    std::vector<GeneralDto>& generalList() { return m_generalList; }
    int reserved510001() const { return m_reserved510001; }
    int seatCount() const { return m_seatCount; }
    int nextSeatPrestige() const { return m_nextSeatPrestige; }
    bool listLoaded() const { return m_listLoaded; }
    GameGeneralPersonLayer* personPage() const;

protected:
    void onEnter() override;

private:
    void addButtons();
    void setGuideAnchors();

    static GameGeneralLayer* m_sharedLayer;

    MessageHandlers m_handlers{this};
    std::vector<GeneralDto> m_generalList;
    int m_reserved510001 = -1;
    int m_seatCount = -1;
    int m_nextSeatPrestige = -1;
    int m_selectedTab = 0;
    bool m_listLoaded = false;
    // Set by the formation button: the formation and the meridian upgrades share one cool-down
    // queue, so the meridians page asks again on its next showing.
    bool m_formationOpened = false;
    bool m_formationSpare = false;
    UIButtonObject* m_recruitButton = nullptr;
    UIButtonObject* m_formationButton = nullptr;
};
