/*
 * Runs the exchange behind a content page: entering registers the handler and asks for the event,
 * and each accepted reply is read into m_content and drawn on a new layer through the subclass's
 * drawContent. drawTitle and descriptionView build their parts from m_content, so they belong
 * inside drawContent, after a reply has been read.
 */
#include "activity/pages/ContentPage.h"

#include "activity/centre/ActivityMessages.h"
#include "base/GameLabelTTF.h"
#include "common/GameDialogBase.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/ScrollView.h"

void ContentPage::onEnter() {
    CentrePage::onEnter();
    m_handlers.on(msg::kActivityInfo, &ContentPage::responeActivityInfo);
    requestActivityInfo();
}

void ContentPage::onExit() {
    m_handlers.off(msg::kActivityInfo);
    CentrePage::onExit();
}

void ContentPage::requestActivityInfo() {
    askInfo();
}

void ContentPage::responeActivityInfo(InputMessage* message) {
    // Tested before anything is read, so another event's reply leaves both m_content and the
    // present drawing untouched.
    if (!ownInfo()) return;
    m_content = readActivityInfo(message);
    if (m_drawing) m_drawing->removeFromParent(true);
    m_drawing = engine::Layer::create();
    m_drawing->setContentSize(contentSize());
    addChild(m_drawing);
    drawContent(m_drawing);
}

void ContentPage::drawTitle(engine::Node* drawing) const {
    float h = contentSize().height;
    engine::Sprite* bar =
        place::sprite(drawing, "activity/base/ac_1.png", {.position = {20, h - 60}, .anchor = {0, 0}});
    // The label is the bar's child, so its position counts from the bar's own corner.
    place::label(bar, m_content.title, place::kTextSize,
                 {.position = {10, bar->contentSize().height / 2}, .anchor = {0, 0.5f}}, kOrange);
}

engine::Node* ContentPage::descriptionView(float width, engine::Size view) const {
    GameLabelTTF* text = GameLabelTTF::create(m_content.description, place::kFont, kTextSize, width);
    text->setColor(kDarkBrown);
    engine::ScrollView* scroll = GameDialogBase::createTopScrollView(text, view);
    scroll->setTouchEnabled(true);
    return scroll;
}
