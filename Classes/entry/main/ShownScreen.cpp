/*
 * Takes a snapshot of the top screen and, if that is the main screen, its map view, to compare
 * with a fresh one later.
 */
#include "entry/main/ShownScreen.h"

#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"

ShownScreen ShownScreen::now() {
    ShownScreen shown;
    GameLayer* top = GameLayerManager::getTopLayer();
    shown.m_top = top;
    GameMainLayer* main = GameMainLayer::existing();
    if (main && top == main) shown.m_body = main->bodyLayer();
    return shown;
}

bool ShownScreen::isShownNow() const {
    // An emptied m_top must fail first, since two null pointers would compare equal.
    return !m_top.expired() && *this == now();
}

bool ShownScreen::operator==(const ShownScreen& other) const {
    return m_top.get() == other.m_top.get() && m_body.get() == other.m_body.get();
}
