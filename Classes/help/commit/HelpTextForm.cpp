/*
 * Builds the text view, caption and counter of a form, and passes the picking, viewing and
 * fetching of a screenshot on to PlatformHelper. No picture state is kept here: the visibility of
 * the button under kScreenshotButtonTag decides whether a picture counts, so hiding it in
 * dropScreenshot makes the next fetchScreenshot return None.
 */
#include "help/commit/HelpTextForm.h"

#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/platform/PlatformHelper.h"
#include "help/service/HelpDesk.h"

namespace help {

TextForm buildTextForm(engine::Node* owner, float width, const char* caption) {
    TextForm form;
    engine::Size size{width - 170, 350};
    form.content = GameTextView::create(size, engine::Scale9Sprite::create("ui/UI_06.png"));
    form.content->setMaxLength(kMaxContent);
    form.content->setAnchorPoint({0, 0});
    form.content->setPosition(150, 100);
    owner->addChild(form.content, 1);
    // The fixed height of 350 gives 100 + 175 = 275 for the caption and 245 for the counter.
    float middle = 100 + size.height / 2;
    place::label(owner, caption, kTextSize, {.position = {80, middle}}, kLightBlue);
    form.counter = place::label(owner, counterText(0), kTextSize, {.position = {80, middle - 30}});
    return form;
}

Screenshot fetchScreenshot(engine::Node* form, std::string& path) {
    path.clear();
    engine::Node* look = form->getChildByTag(kScreenshotButtonTag);
    if (!look || !look->isVisible()) return Screenshot::None;
    int size = 0;
    path = PlatformHelper::SharedInstance()->GetImagePath(size);
    if (path.empty()) return Screenshot::None;
    // The path stays filled for TooLarge as well, so callers must go by the result and not by the
    // path.
    return size > kMaxScreenshotBytes ? Screenshot::TooLarge : Screenshot::Attached;
}

void pickScreenshot(engine::Node* form) {
    PlatformHelper* platform = PlatformHelper::SharedInstance();
    platform->setTarget(form);
    platform->pickImage();
}

void lookScreenshot() {
    PlatformHelper::SharedInstance()->lookImage();
}

void releaseScreenshotTarget(engine::Node* form) {
    PlatformHelper* platform = PlatformHelper::current();
    // Another form may have become the target since, and its claim must survive this one leaving.
    if (platform && platform->getTarget() == form) platform->setTarget(nullptr);
}

void dropScreenshot(engine::Node* form) {
    if (auto* look = dynamic_cast<UIButtonObject*>(form->getChildByTag(kScreenshotButtonTag))) {
        look->setVisible(false);
        look->setEnabled(false);
    }
}

}  // namespace help
