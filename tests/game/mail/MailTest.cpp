// The mail window over a real session: the inbox and its check boxes, reading with its cache,
// deleting, answering, writing with its checks, and a player's card from a name link.
#include <string>

#include "base/GameEditBox.h"
#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "base/GameTextView.h"
#include "base/TextEvent.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/input/TextInput.h"
#include "sandbox/Frame.h"
#include "social/mail/GameMailInfoLayer.h"
#include "social/mail/GameMailLayer.h"
#include "social/mail/GameMailListLayer.h"
#include "social/mail/GameMailWriteLayer.h"
#include "support/GameTest.h"
#include "ui/UICheckBox.h"
#include "ui/UIPageBox.h"

namespace game::test {
namespace {

// Runs the mail window against a scripted server, from the inbox through reading, deleting and
// answering to writing a letter. The helpers build message bodies field by field in the order the
// client reads them, and replies are queued before the tap that asks for them. The window keeps
// the page's mails and the checked ids, which its inbox, reading and writing panels share. Tests
// compare the panel shown with the requests sent, and tests of late answers add up simulated
// seconds to place an answer after a panel or window has gone.
class Mail : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::TextInput::instance().setKeyboardArea({});
        connect();
        GameLayerManager::instance()->m_userData.m_nickName = "李逍遥";
    }
    // The subject is made from the id, so mail 7 is titled "题7" and a test can find its row by
    // that label.
    static Body header(long long id, std::string_view sender, int type, bool read = false) {
        return Body().i64(id).str(sender).boolean(read).str("题" + std::to_string(id)).str("12-28").i8(type);
    }
    // The count comes first and the number of pages last. That number is the total, so page(...,
    // 3) makes the pager show "1/3".
    static Body page(std::initializer_list<Body> headers, int pages = 1) {
        Body body = Body().i32(static_cast<int>(headers.size()));
        for (const Body& h : headers) body.append(h);
        return body.i32(pages);
    }
    // Has the header's fields with the content put in between subject and date. The read flag is
    // fixed to true, as a mail that has been fetched counts as read.
    static Body full(long long id, std::string_view sender, int type, std::string_view content = "你好") {
        return Body()
            .i64(id)
            .str(sender)
            .boolean(true)
            .str("题" + std::to_string(id))
            .str(content)
            .str("12-28")
            .i8(type);
    }
    // The reply is queued before the window exists because the inbox asks for its first page as it
    // opens. A null recipient selects the inbox; a name would open the letter panel.
    GameMailLayer* openInbox(Body firstPage) {
        server.reply(msg::kMailPage, std::move(firstPage));
        GameMailLayer* window = GameMailLayer::create(nullptr);
        GameLayerManager::addLayer(window, false);
        advance(0.6);
        return window;
    }
    // Opens the inbox with one mail from 赵灵儿 whose text links the name O'Neil, and reads it.
    GameMailInfoLayer* readAMailLinkingAName(GameMailLayer*& window) {
        window = openInbox(page({header(31, "赵灵儿", 2)}));
        // The link's target cannot hold the apostrophe, which would end the quoted attribute, so
        // it is written as [000]; the visible text keeps it.
        server.reply(msg::kMailRead, full(31, "赵灵儿", 2, "<a href='event:chat|O[000]Neil'>O'Neil</a>"));
        tapNode(window->inbox()->rowItem(0));
        // Gives null if the mail did not open, so callers assert the result.
        return dynamic_cast<GameMailInfoLayer*>(window->shownPanel());
    }
    void tapNode(const engine::Node* node) {
        tap(node);
        advance(0.3);
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.6);
    }
    void typeInto(engine::Node* field, std::string_view text) {
        tapNode(field);
        engine::TextInput::instance().insertText(text);
        engine::TextInput::instance().submit();
        advance(0.1);
    }
    // Several toasts can be up at once, so all of them are searched, and one without a label is
    // skipped.
    bool toasted(std::string_view text) {
        for (GameFadebox* box : findAll<GameFadebox>()) {
            if (box->label() && box->label()->getText() == text) return true;
        }
        return false;
    }
};

TEST_F(Mail, FromTheMainScreenItShowsTheInboxAndClearsTheBadge) {
    // Set by hand, so that the check after opening proves the window cleared it.
    GameLayerManager::instance()->m_newMailFlag = true;
    GameMailLayer* window = openInbox(page({header(1, "系统", 1), header(2, "赵灵儿", 2, true)}, 3));
    EXPECT_FALSE(GameLayerManager::instance()->m_newMailFlag);
    // The second number is the page, counted from 1; paging forward sends 2 there.
    EXPECT_EQ(server.lastRequest(msg::kMailPage), Body().i32(-1).i32(1));
    EXPECT_EQ(window->shownPanel(), window->inbox());
    for (const char* text :
         {"全选", "标题", "发件人", "类型", "时间", "题1", "系统", "赵灵儿", "玩家", "1/3"})
        EXPECT_TRUE(showsText(text)) << text;
    engine::Label* unread = labelShowing("题1");
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(unread->color(), (engine::Color3B{255, 127, 0}));
    EXPECT_EQ(labelShowing("题2")->color(), engine::colors::kWhite) << "read";
    // The page has two mails, so this third row exists without one and must not react to a tap.
    EXPECT_FALSE(window->inbox()->rowItem(2)->isEnabled());
}

TEST_F(Mail, ALatePageAfterAVisitOfTheLetterIsNeitherLostNorShownUnderAnotherPage) {
    GameMailLayer* window = openInbox(page({header(1, "系统", 1)}, 3));
    // Serves the first request for page 2, but only after 25 seconds. The reply queued next serves
    // the repeated request, with another mail so that the two can be told apart.
    server.replyAfter(msg::kMailPage, 25, sandbox::frame(msg::kMailPage, page({header(5, "赵灵儿", 2)}, 3)));
    server.reply(msg::kMailPage, page({header(6, "战报", 3)}, 3));
    auto pagers = findAll<UIPageBox>();
    ASSERT_FALSE(pagers.empty());
    tapNode(pagers.back()->getNextButton());
    advance(21);  // past the lock: the player writes a letter meanwhile
    press("写信件");
    // The tap, the lock, the change of panel and this wait add up to 0.3 + 21 + 0.6 + 6 = 27.9
    // seconds, past the 25 of the delayed page.
    advance(6);  // the late page comes while the inbox is away
    press("收件箱");
    advance(0.6);
    EXPECT_EQ(window->shownPanel(), window->inbox());
    EXPECT_TRUE(showsText("2/3"));
    EXPECT_FALSE(showsText("题1")) << "page 1's mails under the pager's 2";
    EXPECT_TRUE(showsText("题6")) << "page 2 is asked again";
    EXPECT_EQ(server.lastRequest(msg::kMailPage), Body().i32(-1).i32(2));
}

TEST_F(Mail, WithANameItOpensALetterToThatPlayerAndAsksNoPage) {
    GameMailLayer* window = GameMailLayer::create("林月如");
    GameLayerManager::addLayer(window, false);
    advance(0.6);
    EXPECT_EQ(window->shownPanel(), window->writer());
    EXPECT_EQ(window->writer()->recipientBox()->getText(), "林月如");
    EXPECT_EQ(server.count(msg::kMailPage), 0);
    server.reply(msg::kMailPage, page({header(1, "系统", 1)}));
    // Panel 0 is the inbox. Its page is asked for only now, when it is first shown, and not when
    // the window opened on the letter.
    window->showPanel(0);
    advance(0.6);
    EXPECT_EQ(server.count(msg::kMailPage), 1);
}

TEST_F(Mail, AMailIsAskedOnceAndAgainAfterItIsDeleted) {
    GameMailLayer* window = openInbox(page({header(7, "赵灵儿", 2), header(8, "系统", 1)}));
    server.reply(msg::kMailRead, full(7, "赵灵儿", 2, "明日锁妖塔见"));
    tapNode(window->inbox()->rowItem(0));
    EXPECT_EQ(server.lastRequest(msg::kMailRead), Body().i64(7));
    EXPECT_TRUE(showsText("明日锁妖塔见"));
    // The flag changes in the page already held, with no new page asked, so the row turns white on
    // return.
    EXPECT_TRUE(window->m_pageMails[0].isRead);
    press("返 回");
    EXPECT_EQ(labelShowing("题7")->color(), engine::colors::kWhite) << "read now";
    tapNode(window->inbox()->rowItem(0));
    EXPECT_EQ(server.count(msg::kMailRead), 1) << "from the cache";
    EXPECT_TRUE(showsText("明日锁妖塔见"));

    // The page after the deletion lists mail 7 again on purpose: opening the same id once more
    // shows whether its cached text went with it.
    server.reply(msg::kMailPage, page({header(7, "赵灵儿", 2, true)}));
    press("删 除");
    // Deleting sends the id as text, since one request can carry several, while reading sends it
    // as a number.
    EXPECT_EQ(server.lastRequest(msg::kMailDelete), Body().str("7"));
    EXPECT_TRUE(toasted("删除成功"));
    EXPECT_EQ(window->shownPanel(), window->inbox());
    EXPECT_EQ(server.count(msg::kMailPage), 2) << "the page again";
    server.reply(msg::kMailRead, full(7, "赵灵儿", 2));
    tapNode(window->inbox()->rowItem(0));
    // A cached text that survived the deletion would leave the count at 1.
    EXPECT_EQ(server.count(msg::kMailRead), 2);
}

TEST_F(Mail, SelectAllChecksTheFilledRowsAndDeleteJoinsIdsInCheckingOrder) {
    GameMailLayer* window =
        openInbox(page({header(11, "系统", 1), header(12, "战报", 3), header(13, "赵灵儿", 2)}));
    GameMailListLayer* inbox = window->inbox();
    tapNode(inbox->selectAll());
    EXPECT_TRUE(showsText("取消"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(inbox->rowBox(i)->isOn()) << i;
    // Rows 3 and 4 have no mail: select all must leave them off, or ids that do not exist would
    // reach the deletion.
    for (int i = 3; i < 5; ++i) {
        EXPECT_FALSE(inbox->rowBox(i)->isOn()) << i;
        EXPECT_FALSE(inbox->rowBox(i)->isEnabled()) << i;
    }
    EXPECT_EQ(window->m_checkedIds, (std::vector<std::string>{"11", "12", "13"}));
    // The same box now clears the choice, and its caption goes back with it.
    tapNode(inbox->selectAll());
    EXPECT_TRUE(window->m_checkedIds.empty());
    EXPECT_TRUE(showsText("全选"));

    // Checked from the bottom up, so the "13,11" sent below follows the order of checking and not
    // that of the rows.
    tapNode(inbox->rowBox(2));
    tapNode(inbox->rowBox(0));
    server.reply(msg::kMailPage, page({header(12, "战报", 3)}));
    press("删 除");
    EXPECT_EQ(server.lastRequest(msg::kMailDelete), Body().str("13,11"));
}

TEST_F(Mail, DeletingNothingSendsNothingAndDeletingAllAsksFirst) {
    openInbox(page({header(11, "系统", 1)}));
    // No box is checked yet, so this press must end without a request.
    press("删 除");
    EXPECT_EQ(server.count(msg::kMailDelete), 0);
    press("全部删除");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "你确定要删除所有邮件？");
    // Queued before the confirmation, because the inbox asks for its page again as soon as the
    // deletion is answered.
    server.reply(msg::kMailPage, page({}));
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kMailDeleteAll), Body());
    EXPECT_TRUE(toasted("删除成功"));
    // One request came from opening the window, the other after the deletion.
    EXPECT_EQ(server.count(msg::kMailPage), 2);
}

TEST_F(Mail, OnlyAPlayersMailCanBeAnsweredAndTheAnswerIsPreset) {
    GameMailLayer* window = openInbox(page({header(21, "系统", 1), header(22, "赵灵儿", 2)}));
    server.reply(msg::kMailRead, full(21, "系统", 1));
    tapNode(window->inbox()->rowItem(0));
    // Type 1 is a system mail with nobody to answer, so the reading panel leaves the button out.
    EXPECT_FALSE(showsText("回 复"));
    EXPECT_TRUE(showsText("返 回"));
    press("返 回");
    server.reply(msg::kMailRead, full(22, "赵灵儿", 2));
    tapNode(window->inbox()->rowItem(1));
    press("回 复");
    EXPECT_EQ(window->shownPanel(), window->writer());
    EXPECT_EQ(window->writer()->recipientBox()->getText(), "赵灵儿");
    // The preset subject is the prefix "回复:" followed by the old subject.
    EXPECT_EQ(window->writer()->subjectBox()->getText(), "回复:题22");
}

TEST_F(Mail, TheLetterIsCheckedInOrderAndSent) {
    struct Case {
        const char *recipient, *subject, *content, *toast;
    };
    // An empty toast means the letter may be sent. The limit counts characters: "一二三四五六七八九十壹" has
    // 11, and so has "回复:" with eight more, as the prefix's 3 count too. Exactly 10 pass, although
    // they take 30 bytes in UTF-8.
    const Case cases[] = {
        {"", "问候", "你好", "收件人不能为空"},
        {"赵灵儿", "", "你好", "邮件主题不能为空"},
        {"赵灵儿", "问候", "", "请输入内容"},
        {"赵灵儿", "一二三四五六七八九十壹", "你好", "邮件主题请输入10个字以内"},
        {"赵灵儿", "回复:一二三四五六七八", "你好", "邮件主题请输入10个字以内"},
        {"赵灵儿", "一二三四五六七八九十", "你好", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameMailWriteLayer::checkLetter(c.recipient, c.subject, c.content), c.toast) << c.subject;

    GameMailLayer* window = GameMailLayer::create("赵灵儿");
    GameLayerManager::addLayer(window, false);
    advance(0.6);
    GameMailWriteLayer* writer = window->writer();
    press("发 送");
    // Subject and content are both empty here, and the subject's toast comes, so it is checked
    // before the content.
    EXPECT_TRUE(toasted("邮件主题不能为空"));
    EXPECT_EQ(server.count(msg::kMailSend), 0);
    typeInto(writer->subjectBox(), "一二三四五六七八九十");
    writer->contentView()->setText("明日锁妖塔见");
    press("发 送");
    // The recipient goes last in the message, although it is checked first.
    EXPECT_EQ(server.lastRequest(msg::kMailSend),
              Body().str("一二三四五六七八九十").str("明日锁妖塔见").str("赵灵儿"));
    EXPECT_TRUE(toasted("邮件已发送"));
    // Sending empties subject and content but keeps the recipient, so another letter to the same
    // player can follow.
    EXPECT_EQ(writer->subjectBox()->getText(), "");
    EXPECT_EQ(writer->contentView()->getText(), "");
    EXPECT_EQ(writer->recipientBox()->getText(), "赵灵儿");
}

TEST_F(Mail, ANameLinkInAMailShowsThatPlayersCard) {
    GameMailLayer* window = nullptr;
    GameMailInfoLayer* reading = readAMailLinkingAName(window);
    ASSERT_NE(reading, nullptr);
    server.reply(msg::kPlayerCard,
                 Body().i64(5).str("O'Neil").i32(40).str("<b>侠客").str("逍遥派").str("苏州").str("oneil"));
    TextEvent event = TextEvent::fromTarget("event:chat|O[000]Neil");
    // The handler is called directly with the link's target, so the test does not depend on where
    // the text lays the link out.
    reading->onEvenCallBack(event);
    advance(0.6);
    // The [000] of the target has become an apostrophe again before the name is sent.
    EXPECT_EQ(server.lastRequest(msg::kPlayerCard), Body().str("O'Neil"));
    ASSERT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u);
    // The server's "<b>" must reach the card escaped, or text from a player would be read as
    // markup.
    EXPECT_NE(findAll<GameDetailsInfoLayer>()[0]->text().find("&lt;b&gt;侠客"), std::string::npos);
}

// The card of a name in one mail is slow: past the wait the player closes the mail window and
// reads another mail. The first mail's late card does not pop up over the second.
TEST_F(Mail, AClosedMailsLateCardDoesNotShowOverTheNextMail) {
    GameMailLayer* window = nullptr;
    GameMailInfoLayer* reading = readAMailLinkingAName(window);
    ASSERT_NE(reading, nullptr);
    server.replyAfter(
        msg::kPlayerCard, 25,
        sandbox::frame(
            msg::kPlayerCard,
            Body().i64(5).str("O'Neil").i32(40).str("侠客").str("逍遥派").str("苏州").str("oneil")));
    TextEvent event = TextEvent::fromTarget("event:chat|O[000]Neil");
    reading->onEvenCallBack(event);
    advance(21);
    // Closing the window takes its reading panel along, so neither old pointer is used afterwards;
    // window is given the new one below.
    GameLayerManager::removeLayer(window, false);
    advance(0.3);
    window = openInbox(page({header(32, "林月如", 2)}));
    server.reply(msg::kMailRead, full(32, "林月如", 2, "明日锁妖塔见"));
    tapNode(window->inbox()->rowItem(0));
    // Since the card was asked for, 21 + 0.3 + 0.6 + 0.3 + 5 = 27.2 seconds have passed. Short of
    // 25 the check below would hold merely because no card had come.
    advance(5);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty()) << "the closed mail's card over the next mail";
}

}  // namespace
}  // namespace game::test
