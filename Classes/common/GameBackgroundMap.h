// A big map picture of two halves side by side that the player drags with a finger. It never
// shows the window's background: every position is clamped so the scaled map covers the window.
//
// Once its touch is on it takes every touch that reaches it (priority 0, swallowing). Leaving the
// scene it drops its pictures, so its screen builds a fresh map each time it is shown.
#pragma once

#include <string_view>

#include "common/GameLayer.h"
#include "engine/render/Sprite.h"

class GameBackgroundMap : public GameLayer {
public:
    static constexpr int kTouchPriority = 0;

    // The halves are frames of the sheet; the frames leave the frame cache afterwards (the two
    // sprites keep theirs).
    virtual bool init(std::string_view sheet, std::string_view leftFrame, std::string_view rightFrame);
    using GameLayer::init;
    static GameBackgroundMap* create(std::string_view sheet, std::string_view leftFrame,
                                     std::string_view rightFrame) {
        return engine::create<GameBackgroundMap>(sheet, leftFrame, rightFrame);
    }

    // The nearest map position at which the map, at its scale, still covers the window.
    engine::Vec2 convertToPoint(engine::Vec2 point) const;

    engine::Sprite* leftHalf() const { return m_left.get(); }
    engine::Sprite* rightHalf() const { return m_right.get(); }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override { return true; }
    void onTouchMoved(engine::Touch* touch) override;

protected:
    void onExit() override;

private:
    engine::RefPtr<engine::Sprite> m_left, m_right;
};
