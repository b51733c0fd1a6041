/*
 * Builds a dialog around one wrapped text label in a scroll view, and puts it on the screen stack
 * only once its set-up has succeeded.
 */
#include "common/GameScrollViewDialog.h"

#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "engine/widgets/ScrollView.h"

GameScrollViewDialog* GameScrollViewDialog::create(std::string_view text, int width, int height,
                                                   std::string_view title) {
    auto* dialog = engine::create<GameScrollViewDialog>();
    if (!dialog || !dialog->initDialog(text, width, height, title)) return nullptr;
    GameLayerManager::addLayer(dialog, false);
    return dialog;
}

bool GameScrollViewDialog::initDialog(std::string_view text, int width, int height, std::string_view title) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    m_textLabel = GameLabelTTF::create(text, "Helvetica", kTextFontSize, w - 60);
    if (!m_textLabel || !initWithConfig(title, w, h, true)) return false;
    // The margins leave room for the frame and title: a 600 by 400 dialog gets a 540 by 300 view
    // at (30, 20), with 80 points free above it.
    engine::ScrollView* view = createTopScrollView(m_textLabel, {w - 60, h - 100});
    view->setPosition(30, 20);
    addChild(view);
    return true;
}
