/*
 * Fills the layer that ContentPage supplies for each reply with the title bar and, under it, the
 * scrolling description.
 */
#include "activity/pages/AnnouncementLayer.h"

AnnouncementLayer* AnnouncementLayer::create(int activityId, engine::Size size) {
    return engine::create<AnnouncementLayer>(activityId, size);
}

void AnnouncementLayer::onExit() {
    ContentPage::onExit();
    removeAllChildren(true);
}

void AnnouncementLayer::drawContent(engine::Node* drawing) {
    engine::Size size = contentSize();
    drawTitle(drawing);
    // With the view's bottom at 20, its top lies at height - 80, 20 below the title bar's foot.
    engine::Node* view = descriptionView(size.width - 40, {size.width - 40, size.height - 100});
    view->setPosition(20, 20);
    drawing->addChild(view);
}
