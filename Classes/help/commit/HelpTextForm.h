// The text, counter and screenshot pieces that the question form and the follow-up share: a
// 300-character text view on its panel with its label and its "(%d/%d)" counter, and the
// "浏览截图"/"查看截图" pair whose second button the platform reveals once a picture is picked.
#pragma once

#include <string>

#include "base/GameTextView.h"
#include "engine/text/Label.h"
#include "ui/UIButtonObject.h"

namespace help {

struct TextForm {
    GameTextView* content = nullptr;   // child of the owner
    engine::Label* counter = nullptr;  // child of the owner
};

// The text view of (width - 170) x 350 at (150, 100), its light-blue `caption` at x 80 level with
// its middle and the counter 30 points below it.
template <class T>
TextForm addTextForm(T* owner, float width, const char* caption, void (T::*onChange)(engine::Ref*, uint32_t));

// Where a screenshot stands when the form is sent.
enum class Screenshot { None, TooLarge, Attached };
// With "查看截图" showing, the picked picture's file (its path in `path`); a picture over
// 60 KiB is refused; no picture to be had is none.
Screenshot fetchScreenshot(engine::Node* form, std::string& path);
// "浏览截图": the form becomes the platform's target and the picture picker opens.
void pickScreenshot(engine::Node* form);
// "查看截图": the device shows the picked picture.
void lookScreenshot();
// Leaving the stage: a late "picture picked" finds no target when it was this form.
void releaseScreenshotTarget(engine::Node* form);
// Hides and disables "查看截图", dropping the picked picture from the next sending.
void dropScreenshot(engine::Node* form);

// ---- templates ----
TextForm buildTextForm(engine::Node* owner, float width, const char* caption);

template <class T>
TextForm addTextForm(T* owner, float width, const char* caption,
                     void (T::*onChange)(engine::Ref*, uint32_t)) {
    TextForm form = buildTextForm(owner, width, caption);
    form.content->setChangeValueTarget(owner, onChange);
    return form;
}

}  // namespace help
