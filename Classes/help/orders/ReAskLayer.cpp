#include "help/orders/ReAskLayer.h"

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "help/service/HelpDesk.h"

ReAskLayer* ReAskLayer::create(engine::Size size, int orderId) {
    return engine::create<ReAskLayer>(size, orderId);
}

bool ReAskLayer::init(engine::Size size, int orderId) {
    if (!initWithConfig("追问", size.width, size.height, true)) return false;
    m_orderId = orderId;
    return true;
}

void ReAskLayer::onEnter() {
    GameDialogBase::onEnter();
    if (m_form.content) return;
    float w = contentSize().width;
    m_form = help::addTextForm(this, w, "追问内容", &ReAskLayer::onChange);
    float right = w - 40;
    auto add = [this, &right](const char* caption, void (ReAskLayer::*handler)(engine::Ref*, uint32_t)) {
        UIButtonObject* button = UIButtonObject::createDefault(this, handler, caption);
        button->setAnchorPoint({1, 0});
        button->setPosition(right, 20);
        addChild(button, 1);
        right -= button->contentSize().width + 20;
        return button;
    };
    add("提 交", &ReAskLayer::commitBtnCallback);
    add("浏览截图", &ReAskLayer::onBrowse);
    UIButtonObject* look = add("查看截图", &ReAskLayer::onLook);
    look->setTag(help::kScreenshotButtonTag);
    look->setVisible(false);
    look->setEnabled(false);
}

void ReAskLayer::onExit() {
    help::releaseScreenshotTarget(this);
    GameDialogBase::onExit();
}

void ReAskLayer::closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) {
    GameDialogBase::closeButtonEvent(sender, controlEvent);
}

void ReAskLayer::onChange(engine::Ref*, uint32_t) {
    if (m_form.content && m_form.counter) {
        m_form.counter->setString(
            help::counterText(static_cast<std::size_t>(std::max(m_form.content->changedLength(), 0))));
    }
}

void ReAskLayer::onBrowse(engine::Ref*, uint32_t) {
    help::pickScreenshot(this);
}

void ReAskLayer::onLook(engine::Ref*, uint32_t) {
    help::lookScreenshot();
}

void ReAskLayer::commitBtnCallback(engine::Ref*, uint32_t) {
    if (!m_form.content) return;
    if (m_form.content->getText().empty()) return GameScene::popMessage("内容不能为空", help::kTextSize);
    if (m_orderId == -1) return GameScene::popMessage("工单错误", help::kTextSize);
    std::string picture;
    if (help::fetchScreenshot(this, picture) == help::Screenshot::TooLarge)
        return GameScene::popMessage("图片过大", help::kTextSize);
    HttpForm form = {{"id", std::to_string(m_orderId)}, {"content", m_form.content->getText()}};
    help::upload(help::tag::kOrderReply, "Reply", form, picture, this, &ReAskLayer::onMsg);
}

int ReAskLayer::onMsg(const char* body) {
    // This dialog and the order's dialogue beneath it.
    if (help::submitted(body)) GameLayerManager::removeSubLayer(2);
    return 0;
}
