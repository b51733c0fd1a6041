#include "common/GameDialog.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {
constexpr int kStandInZOrder = 50;
}

GameDialog* GameDialog::create(std::string_view text, engine::Ref* target, Callback callback, bool autoHeight,
                               std::string_view title, bool scroll) {
    auto* dialog = new GameDialog();
    if (!dialog->initDialog(text, target, std::move(callback), autoHeight, title, scroll)) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// TODO(dialogs): a stand-in until the dialog frames land. It keeps the text, title and target and
// shows the two texts as plain labels on the running scene; it has no frame, no buttons, no
// sizing rules and is not pushed on the screen stack.
bool GameDialog::initDialog(std::string_view text, engine::Ref* target, Callback callback, bool,
                            std::string_view title, bool) {
    if (!GameLayer::init()) return false;
    m_text = text;
    m_title = title;
    m_target = target;
    m_callback = std::move(callback);
    engine::Size win = engine::Director::instance().winSize();
    auto* titleLabel = engine::Label::create(title, "Helvetica", 23.8f);
    titleLabel->setPosition(win.width / 2, win.height / 2 + 60);
    addChild(titleLabel);
    auto* textLabel = engine::Label::create(text, "Helvetica", 23.8f);
    textLabel->setPosition(win.width / 2, win.height / 2);
    addChild(textLabel);
    if (engine::Scene* scene = engine::Director::instance().runningScene())
        scene->addChild(this, kStandInZOrder);
    return true;
}
