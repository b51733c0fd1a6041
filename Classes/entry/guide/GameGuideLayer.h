// A guide overlay: one step of the newbie guide above every screen. It darkens the window, cuts
// holes over the controls the player should press, frames them and points at them, shows a
// speaking figure, and lets touches through only inside the holes that allow it. Screens move it
// on through the static hooks when the player does what an entry asks.
//
// A screen takes part in two ways: it stores the world position of the control an entry points
// at under that entry's anchor key (`GameGuideCache::setRectPoint`) before the entry is shown,
// and it calls a hook (`toShowNextGuide`, `setNextGuideInStep`, ...) when the player has done it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TextEvent.h"
#include "common/GameLayer.h"
#include "engine/render/RenderTexture.h"
#include "entry/guide/GuideRecords.h"

#include "entry/guide/GameGuideNpcPanel.h"
#include "entry/guide/GameGuideRectBox.h"

class GameGuideLayer : public GameLayer, public GameLabelTTFEventCallBack {
public:
    // Touches run through the overlay before any screen's controls.
    static constexpr int kTouchPriority = -998;
    static constexpr const char* kBorderPicture = "ui/GUI_004.png";
    static constexpr const char* kArrowPicture = "area/dt_yqs_dqxz.png";

    // The overlay for a step text, showing its first entry; the caller hands it to the guide
    // stack. Null when the step has nothing to show, so that no empty veil is ever pushed.
    static GameGuideLayer* create(std::string_view step);
    bool init(std::string_view step) { return initLayer(step); }
    using GameLayer::init;
    bool initLayer(std::string_view step);
    ~GameGuideLayer() override;

    // ---- Hooks; each does nothing while the guide stack holds no overlay ----
    // The overlay the hooks act on: the top of the guide stack, remembered on first use.
    static GameGuideLayer* sharedGuide();
    // Ends the guide: the top guide layer goes and the shared guide is forgotten.
    static void purgeSharedGuide();
    // Moves the overlay on: its current entry's step report, then entry `add` + its next one.
    static void toShowNextGuide(int add);
    // `toShowNextGuide(add)` only while the player's guide step is `step`.
    static void setNextGuideInStep(int step, int add);
    // ... and only while the overlay shows entry `index`.
    static void setNextGuideInStepWithIndex(int step, int index, int add);
    // At guide step `step`, reports the current entry's step at once, before the player moves on.
    static void postEventFristly(int step);
    // The overlay swallows every touch, holes included, until an entry with holes is shown.
    static void setRectBoxEventTouchOver();
    // False on the first call of a login, true on every later one.
    static bool isENCOURAGE();
    // Puts the top overlay aside (kept, off the guide stack) while the quit dialog is up.
    static void removeGuideToCache();
    // Brings the overlay put aside back onto the guide stack; nothing when none was put aside.
    static void resumeCacheGuide();
    // The overlay put aside, or null.
    static GameLayer* cachedGuide();

    // ---- The overlay ----
    void showGuideByIndex(int index);
    void showNextGuide(int add);
    void postEventGuide();
    void resetRender();
    void onEvenCallBack(TextEvent& event) override;

    const std::string& step() const { return m_step; }
    int currentIndex() const { return m_index; }
    bool isTouchOver() const { return m_touchOver; }
    bool isEnded() const { return m_ended; }
    // The current entry's holes, in window coordinates.
    const std::vector<GuideRect>& rects() const { return m_rects; }
    GameGuideNpcPanel* npcPanel() const { return m_npcPanel.get(); }
    engine::RenderTexture* veil() const { return m_render.get(); }

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initRender();
    void onNpcPanel(const GuideNpc& npc);
    void onSetTouchRect(GuideRect rect);
    void addBorder(const GuideRect& rect);
    void addArrow(const GuideRect& rect);
    const GuideDto* findEntry(int index) const;
    void endGuide(int index);

    std::string m_step;
    engine::RefPtr<engine::RenderTexture> m_render;
    std::vector<engine::RefPtr<GameGuideRectBox>> m_rectBoxes;
    std::vector<GuideRect> m_rects;
    engine::WeakRef<GameGuideNpcPanel> m_npcPanel;
    GuideStepDto m_stepData;
    int m_index = 0;
    int m_next = 0;
    bool m_event = false;
    bool m_auto = true;
    bool m_touchOver = false;
    std::string m_nextId;
    bool m_ended = false;
    bool m_building = false;
    LinkKeys m_links{this};
};
