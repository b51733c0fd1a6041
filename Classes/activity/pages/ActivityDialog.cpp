/*
 * Gives event windows a lasting frame and a content node that is made on entering and removed on
 * leaving, with buildContent and dropContent as the steps a window supplies.
 */
#include "activity/pages/ActivityDialog.h"

#include "common/GameLayerManager.h"

bool ActivityDialog::initActivityDialog(std::string_view title, float width, float height) {
    return initActivityLayerWithCongfig(title, width, height, true);
}

void ActivityDialog::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void ActivityDialog::onEnter() {
    GameDialogBase::onEnter();
    if (m_content) m_content->removeFromParent(true);
    m_content = engine::Node::create();
    m_content->setContentSize(contentSize());
    addChild(m_content, 1);
    buildContent(m_content);
}

void ActivityDialog::onExit() {
    // The handlers go first, so no reply can reach the window through them while its content is
    // being removed; dropContent still finds that content in place.
    m_handlers.clear();
    dropContent();
    if (m_content) m_content->removeFromParent(true);
    m_content = nullptr;
    GameDialogBase::onExit();
}
