/*
 * Fills the info panel for one area and decides which of its three buttons can be pressed.
 * Entering depends only on the area's flag, while moving and donating also need their cool-down to
 * be over. The state is worked out once in init; entering the scene only tells a running guide
 * where the move button is.
 */
#include "world/worldmap/GameWorldAreaInfoPanel.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "common/util/PlatformFunctions.h"
#include "world/worldmap/WorldMapGuide.h"

namespace {
constexpr const char* kEmblem = "world/dt_sj_sw.png";
constexpr float kCountdownGap = 3;
}  // namespace

bool GameWorldAreaInfoPanel::init(const AreaDto& area, long long migrateSeconds, long long donateSeconds,
                                  Selector enter, Selector migrate, Selector donate) {
    if (!initInfoPanel(kEmblem)) return false;
    // A cool-down that has already run out may arrive negative; it is held at zero.
    m_migrateCooldown = std::max(0LL, migrateSeconds);
    m_donateCooldown = std::max(0LL, donateSeconds);
    m_migrateOpen = area.migrateOpen != 0;
    m_donateOpen = area.donateOpen != 0;
    setTitle(area.name);
    setDescription(area.description);
    addFigures(area);

    m_enterButton = addButton(0, 3, "进入", std::move(enter));
    m_migrateButton = addButton(1, 3, "迁移", std::move(migrate));
    m_donateButton = addButton(2, 3, "捐赠", std::move(donate));
    m_enterButton->setEnabled(area.enterOpen != 0, {});
    m_migrateButton->setEnabled(m_migrateOpen && m_migrateCooldown <= 0, {});
    m_donateButton->setEnabled(m_donateOpen && m_donateCooldown <= 0, {});
    // At zero the countdowns only stop: the buttons wait for the panel to be opened again.
    if (m_migrateOpen && m_migrateCooldown > 0) addCountdown(m_migrateButton, m_migrateCooldown);
    if (m_donateOpen && m_donateCooldown > 0) addCountdown(m_donateButton, m_donateCooldown);

    if (!m_migrateOpen) worldguide::setNextInStep(9, 0);
    return true;
}

void GameWorldAreaInfoPanel::addFigures(const AreaDto& area) {
    addFigure(0, 0, "繁荣:", fmt::sprintf("%d", area.prosperity));
    addFigure(0, 1, "物价:", fmt::sprintf("%d%%", area.priceRate));
    addFigure(1, 0, "特色:", specialityName(area.specialityType));
    // The fraction is scaled here, so 0.853 shows as "85.3%"; the price rate above is already a
    // percentage.
    addFigure(1, 1, "友好度:", fmt::sprintf("%3.1f%%", area.friendliness * 100));
}

UITimeLabel* GameWorldAreaInfoPanel::addCountdown(UIButtonObject* under, long long seconds) {
    UITimeLabel* countdown = UITimeLabel::create(seconds, "00:00:00");
    countdown->setFontSize(kCountdownSize);
    countdown->setColor(kCountdownColor);
    countdown->setAnchorPoint({0.5f, 1});
    // The button's box is in the frame's coordinates, so the label must be added to the frame as
    // well. Its top middle sits 3 units below the button's lower edge.
    engine::Rect button = under->boundingBox();
    countdown->setPosition(button.midX(), button.minY() - kCountdownGap);
    frame()->addChild(countdown, 1);
    return countdown;
}

void GameWorldAreaInfoPanel::onEnter() {
    WorldInfoPanel::onEnter();
    if (worldguide::showing()) {
        // The rectangle is taken on entering because init runs before the panel can have a parent,
        // and its place on the window is not settled until then.
        worldguide::setRect(kMigrateGuideRect, getConvertToWorldSpace(m_migrateButton));
        worldguide::setNextInStep(9, 0);
    }
}
