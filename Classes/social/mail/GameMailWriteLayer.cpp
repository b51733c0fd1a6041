/*
 * Lets the player write a letter, checks it and sends it. The recipient and subject given from
 * outside are only stored; drawPanelLayer copies them into the input boxes on each entry. Sending
 * reads the boxes, not the stored values, and the boxes are cleared only when the answer arrives
 * in onMsg. Typed text is never copied back, so leaving the panel drops it.
 */
#include "social/mail/GameMailWriteLayer.h"

#include <fmt/printf.h>

#include "base/GameEditBox.h"
#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "base/GameTextView.h"
#include "base/util/TextFunctions.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "social/mail/MailMessages.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr engine::Color3B kNoteGrey{0xA6, 0xA6, 0xA6};

std::string orEmpty(const char* text) {
    // Building a std::string from a null pointer is undefined, and callers pass null for a value
    // they don't have.
    return text ? std::string(text) : std::string();
}
}  // namespace

GameMailWriteLayer* GameMailWriteLayer::create(engine::Size size, const char* recipient,
                                               const char* subject) {
    return engine::create<GameMailWriteLayer>(size, recipient, subject);
}

bool GameMailWriteLayer::init(engine::Size size, const char* recipient, const char* subject) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    setWirteName(recipient);
    setSubject(subject);
    return true;
}

void GameMailWriteLayer::setWirteName(const char* name) {
    // Boxes already on screen don't change; the new name shows at the next drawing or reset.
    m_recipient = orEmpty(name);
}

void GameMailWriteLayer::setSubject(const char* subject) {
    m_subject = orEmpty(subject);
}

void GameMailWriteLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kMailSend, &GameMailWriteLayer::onMsg);
    drawPanelLayer();
}

void GameMailWriteLayer::onExit() {
    m_handlers.clear();
    if (m_drawing) m_drawing->removeFromParent();
    // The input boxes are children of this node, so their pointers are cleared along with it; the
    // callbacks test them before use.
    m_drawing = nullptr;
    m_recipientBox = m_subjectBox = nullptr;
    m_contentView = nullptr;
    engine::Layer::onExit();
}

void GameMailWriteLayer::drawPanelLayer() {
    if (m_drawing) m_drawing->removeFromParent();
    engine::Size size = contentSize();
    m_drawing = engine::Node::create();
    m_drawing->setContentSize(size);
    addChild(m_drawing);
    float x = 150, width = size.width - 170, top = size.height - 20;
    auto caption = [&](const char* text, float y) {
        place::label(m_drawing, text, place::kTextSize, {.position = {x - 8, y}, .anchor = {1, 0.5f}},
                     look::kCaption);
    };
    // y is the middle of the box. Boxes 50 high at steps of 60 leave 10 between them, the same
    // spacing as in the reading panel.
    auto box = [&](float y, int maxLength, const char* hint, const std::string& text) {
        GameEditBox* edit = GameEditBox::create({width, 50}, engine::Scale9Sprite::create(look::kBoxPicture));
        edit->setAnchorPoint({0, 0.5f});
        edit->setPosition(x, y);
        edit->setMaxLength(maxLength);
        edit->setPlaceHolder(hint);
        edit->setText(text);
        m_drawing->addChild(edit);
        return edit;
    };
    caption("收件人", top - 25);
    m_recipientBox = box(top - 25, mail::kMaxRecipient, "请输入收件人", m_recipient);
    caption("邮件主题", top - 85);
    m_subjectBox = box(top - 85, mail::kMaxSubjectInput, "请输入标题", m_subject);
    caption("邮件内容", top - 145);
    place::label(m_drawing, fmt::sprintf("不超过%d字", mail::kMaxContent), place::kToastSize,
                 {.position = {x - 8, top - 175}, .anchor = {1, 0.5f}}, kNoteGrey);
    m_contentView = GameTextView::create({width, 350}, engine::Scale9Sprite::create(look::kBoxPicture));
    m_contentView->setMaxLength(mail::kMaxContent);
    m_contentView->setAnchorPoint({0, 1});
    // Anchored at its top: two steps of 60 below the first box's top.
    m_contentView->setPosition(x, top - 120);
    m_drawing->addChild(m_contentView);
    UIButtonObject* reset =
        UIButtonObject::createDefault(this, &GameMailWriteLayer::resetContentValueCallback, "重 置");
    reset->setPosition(size.width - 240, 30);
    m_drawing->addChild(reset, 1);
    UIButtonObject* send =
        UIButtonObject::createDefault(this, &GameMailWriteLayer::sendMailCallback, "发 送");
    send->setPosition(size.width - 90, 30);
    m_drawing->addChild(send, 1);
}

// The recipient returns to the stored name, while subject and content become empty. A reply thus
// keeps its addressee but loses its prepared subject, which stays in m_subject for the next
// drawing.
void GameMailWriteLayer::resetContentValueCallback(engine::Ref*, uint32_t) {
    if (m_subjectBox) m_subjectBox->setText(std::string_view(""));
    if (m_contentView) m_contentView->setText("");
    if (m_recipientBox) m_recipientBox->setText(std::string_view(m_recipient));
}

// Returns the text of the first failure found, or an empty string when the letter can go out.
std::string GameMailWriteLayer::checkLetter(const std::string& recipient, const std::string& subject,
                                            const std::string& content) {
    if (recipient.empty()) return "收件人不能为空";
    if (subject.empty()) return "邮件主题不能为空";
    if (content.empty()) return "请输入内容";
    // Counted by this function and not by size(), which gives bytes: ten common Chinese characters
    // take 30 bytes in UTF-8.
    if (getUTF8StringLeng(subject.c_str()) > mail::kMaxSubject) return "邮件主题请输入10个字以内";
    return {};
}

void GameMailWriteLayer::sendMailCallback(engine::Ref*, uint32_t) {
    if (!m_recipientBox || !m_subjectBox || !m_contentView) return;
    std::string recipient = m_recipientBox->getText();
    std::string subject = m_subjectBox->getText();
    std::string content = m_contentView->getText();
    std::string failure = checkLetter(recipient, subject, content);
    if (!failure.empty()) {
        GameScene::popMessage(failure);
        return;
    }
    // Done after the check, so the test for empty content sees the text as typed.
    GamePasteboard::formatString(content);
    // The request takes subject, content, recipient, a different order from checkLetter's. The
    // boxes keep their text until the answer, so a letter that isn't accepted can be sent again.
    sendLocked(msg::kMailSend, subject, content, recipient);
}

void GameMailWriteLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() != msg::kMailSend) return;
    GameScene::popMessage("邮件已发送");
    // The sender and event are not used there, so null and 0 will do.
    resetContentValueCallback(nullptr, 0);
}
