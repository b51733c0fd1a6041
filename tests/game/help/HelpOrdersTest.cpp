// A new question and the player's work orders: the upload with and without a screenshot, the
// list with its pages and deletions, the dialogue, the rating and the follow-up.
#include <fstream>

#include "engine/resources/FileUtils.h"
#include "engine/resources/Settings.h"
#include "entry/cover/GameCover.h"
#include "help/commit/HelpCommitLayer.h"
#include "help/orders/HelpDisposeLayer.h"
#include "help/orders/QuestionRepeatLayer.h"
#include "help/orders/ReAskLayer.h"
#include "tests/game/help/HelpDeskFixture.h"
#include "ui/UICheckBox.h"
#include "ui/UIPageBox.h"
#include "ui/UISelectBox.h"

namespace game::test {
namespace {

// Shared steps for the question form and the order list. Both openers go through the real window
// and give null when it is missing or holds another type, so each test asserts the pointer first.
// The form is found by its tag among the window's children, the order list as the window's shown
// panel.
class HelpOrders : public HelpDeskTest {
protected:
    HelpCommitLayer* openForm() {
        openHelpDesk(*this);
        tapText("提交问题");
        return helpWindow() ? dynamic_cast<HelpCommitLayer*>(
                                  helpWindow()->getChildByTag(GameHelpLayer::kCommitFormTag))
                            : nullptr;
    }
    HelpDisposeLayer* openOrders() {
        openHelpDesk(*this);
        tapText("处理问题");
        return helpWindow() ? dynamic_cast<HelpDisposeLayer*>(helpWindow()->shownPanel()) : nullptr;
    }
    // A picture the desktop's picker hands over, of `bytes` bytes.
    void pickPicture(engine::Node* form, std::size_t bytes) {
        std::string path = engine::FileUtils::instance().writablePath() + "shot.jpg";
        // The stream is a temporary, destroyed at the end of the statement, so the file is written
        // out and closed before the tap below makes the picker hand it over.
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        engine::Settings::instance().setString(host::JavaStandIn::kPictureKey, path);
        tapText("浏览截图");
        EXPECT_TRUE(form->getChildByTag(1111)->isVisible());
    }
    void fill(HelpCommitLayer* form, int typeIndex, const std::string& title, const std::string& content) {
        // A negative index leaves the type box as it is; it does not clear a type chosen earlier.
        if (typeIndex >= 0) form->typeBox()->setIndex(typeIndex);
        form->titleField()->setText(title);
        form->contentView()->setText(content);
    }
};

TEST_F(HelpOrders, AQuestionIsCheckedThenUploadedWithThePlayersFigures) {
    HelpCommitLayer* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(showsText("选择提交类型"));
    struct Case {
        int type;
        const char* title;
        const char* content;
        const char* toast;
    };
    // The case without a type must come first, since `fill` cannot take a chosen type back. The
    // rest follow the order of the checks: type, title, content. The last case has a title of two
    // spaces, which passes as a title, so the missing content is what gets reported.
    for (const Case& c : {Case{-1, "t", "c", "请选择提问类型"}, Case{2, "", "c", "请输入标题"},
                          Case{2, "  ", "", "请输入内容"}}) {
        fill(form, c.type, c.title, c.content);
        tapText("提 交");
        EXPECT_TRUE(showsText(c.toast)) << c.toast;
        advance(3);
    }
    EXPECT_EQ(callsOf("QuestionSave"), 0);

    fill(form, 2, "  ", "昨天充值没到");
    tapText("提 交");
    auto call = desk.last("QuestionSave");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->method, "POST");
    // The whole query is compared, so the fields checked below can only have come in the request's
    // body.
    EXPECT_EQ(call->query, "c=InterfaceWorkOrder&a=QuestionSave") << "the upload goes to the action itself";
    EXPECT_TRUE(call->signedRight);
    using Fields = std::map<std::string, std::string>;
    // The type goes out as a code and not as the box's index: index 2 becomes "32". The title
    // keeps its two spaces, as nothing trims it.
    Fields expected{{"source", "2"},           {"user_account", GameCover::getAccount()},
                    {"user_id", "5000000001"}, {"user_nickname", kNickname},
                    {"title", "  "},           {"content", "昨天充值没到"},
                    {"question_type", "32"},   {"vip", "3"},
                    {"money_total", "123"},    {"money_month", "9"},
                    {"game_id", "17"},         {"_unique", "5000000001"}};
    // Only the listed keys are compared, so further fields do not fail the test. The server's
    // marking is checked apart, for being there at all.
    for (const auto& [key, value] : expected) EXPECT_EQ(call->value(key), value) << key;
    EXPECT_FALSE(call->value("server_marking").empty());
    EXPECT_TRUE(call->files.empty()) << "no picture, no file part";
    EXPECT_TRUE(showsText("提交成功"));
    EXPECT_TRUE(showsText("选择提交类型")) << "the form is reset";
    EXPECT_EQ(form->titleField()->getText(), "");
}

TEST_F(HelpOrders, AScreenshotUpToSixtyKilobytesGoesWithTheQuestion) {
    HelpCommitLayer* form = openForm();
    ASSERT_NE(form, nullptr);
    fill(form, 0, "登录不上", "一直转圈");
    // The limit is 60 × 1024 = 61440 bytes, inclusive. This picture is one byte over and is
    // refused before any request is made.
    pickPicture(form, 61441);
    tapText("提 交");
    EXPECT_TRUE(showsText("图片过大"));
    EXPECT_EQ(callsOf("QuestionSave"), 0);

    // The form is not filled again: the refusal above must have kept the type, title and content
    // for this upload to go through.
    pickPicture(form, 61440);
    tapText("提 交");
    auto call = desk.last("QuestionSave");
    ASSERT_TRUE(call);
    ASSERT_EQ(call->files.count("image"), 1u);
    EXPECT_EQ(call->files.at("image").size(), 61440u);
    EXPECT_FALSE(form->getChildByTag(1111)->isVisible()) << "the reset drops the picture";
}

TEST_F(HelpOrders, TheCounterCountsTheBytesTyped) {
    HelpCommitLayer* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->counter()->string(), "(0/300)");
    form->contentView()->openInput();
    ASSERT_NE(form->contentView()->inputBox(), nullptr);
    // The test plays the input box's part: it sets the text and then reports the change itself,
    // with the same text, which is what moves the counter.
    form->contentView()->inputBox()->setText("一二三四五六七八九十");
    form->contentView()->editBoxTextChanged(form->contentView()->inputBox(), "一二三四五六七八九十");
    // Ten characters of three UTF-8 bytes each count as 30, so the 300 on the counter stands for
    // 100 such characters.
    EXPECT_EQ(form->counter()->string(), "(30/300)");
}

TEST_F(HelpOrders, TheListPagesAndDeletesChosenOrAllOrders) {
    HelpDisposeLayer* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    auto list = desk.last("WorkOrderList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->value("user_nickname"), kNickname);
    // The nickname holds "&" and "=", which would split the query if sent raw. The decoded value
    // is checked above, and here the escapes %26 and %3D in the query as sent.
    EXPECT_NE(list->query.find("user_nickname=%E8%90%A7%26%E8%90%A7%3D1"), std::string::npos) << list->query;
    EXPECT_EQ(list->value("status"), "-1");
    EXPECT_EQ(list->value("page_size"), "5");
    EXPECT_EQ(orders->rowCount(), 3);
    EXPECT_TRUE(showsText("充值未到账"));
    EXPECT_TRUE(showsText("充值问题"));
    EXPECT_TRUE(showsText("已处理"));
    EXPECT_TRUE(showsText("未处理"));
    // The three orders fill rows 0 to 2. Row 3 has a check box but no order, and it must not be
    // possible to choose it for deletion.
    EXPECT_FALSE(orders->checkBox(3)->isEnabled());

    tapText("删 除");
    EXPECT_TRUE(showsText("请选择要删除的项"));
    orders->checkBox(0)->setOn(true);
    orders->checkBox(2)->setOn(true);
    tapText("删 除");
    // The ids of the ticked rows go in one request, joined by commas in row order: rows 0 and 2
    // give "17,23".
    EXPECT_EQ(desk.last("Del")->value("id"), "17,23");
    EXPECT_TRUE(showsText("删除成功"));
    EXPECT_EQ(orders->rowCount(), 1) << "reloaded from the first page";

    tapText("全部删除");
    EXPECT_EQ(callsOf("DelAll"), 1);
    EXPECT_EQ(orders->rowCount(), 0);
    // With the list already empty the tap is answered by a notice alone, and the DelAll count
    // stays at 1.
    tapText("全部删除");
    EXPECT_TRUE(showsText("已全部删除"));
    EXPECT_EQ(callsOf("DelAll"), 1);
}

TEST_F(HelpOrders, TwelveOrdersMakeThreePages) {
    std::string list;
    for (int i = 0; i < 5; ++i) {
        // Doubled braces are fmt's way of writing one brace. The first placeholder is the comma,
        // left empty for the first order, so the five items join into valid JSON.
        list += fmt::format(R"({}{{"id":"{}","type":"33","status":"1","title":"问题{}"}})", i ? "," : "",
                            40 + i, i);
    }
    desk.answer("WorkOrderList", R"({"status":1,"data":{"list":[)" + list + R"(],"total":"12"}})");
    HelpDisposeLayer* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    // Twelve orders at 5 to a page round up to 3 pages; the total arrives as text, not as a
    // number.
    EXPECT_EQ(orders->totalPages(), 3);
    EXPECT_EQ(orders->pageBox()->getTotal(), 3);
    // The refusal is put in place before the tap, so the first page loads normally and only the
    // second is refused.
    desk.answer("WorkOrderList", R"({"status":0})");
    tapNode(orders->pageBox()->getNextButton());
    EXPECT_EQ(desk.last("WorkOrderList")->value("page"), "2");
    EXPECT_EQ(orders->rowCount(), 0) << "a refused page leaves an empty list";
}

// The second page is slow: past the wait the player pages on to the third, which comes at once.
// The second page's late list is not drawn under the pager's "3".
TEST_F(HelpOrders, ALatePageThePagerHasLeftIsNotShown) {
    // Builds a page of five orders numbered from `first`, with a total of 15 for three pages. Each
    // page gets its own starting number, so the first id on screen tells which answer was drawn.
    auto page = [](int first) {
        std::string list;
        for (int i = 0; i < 5; ++i) {
            list += fmt::format(R"({}{{"id":"{}","type":"33","status":"1","title":"问题{}"}})", i ? "," : "",
                                first + i, first + i);
        }
        return R"({"status":1,"data":{"list":[)" + list + R"(],"total":"15"}})";
    };
    desk.answer("WorkOrderList", page(40));
    HelpDisposeLayer* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(orders->totalPages(), 3);
    desk.answer("WorkOrderList", page(50));
    desk.setDelay(1500);
    tap(orders->pageBox()->getNextButton());
    // Frames run until the desk has received the request for page 2. Changing the answer and the
    // delay any sooner could hand page 2 the third page's orders at once, and nothing would be
    // late.
    for (int i = 0; i < 300 && desk.last("WorkOrderList")->value("page") != "2"; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(desk.last("WorkOrderList")->value("page"), "2");
    desk.setDelay(0);
    desk.answer("WorkOrderList", page(60));
    // Moves game time past the wait in long frames, which take little real time, so the pager can
    // be used again while page 2 is still due.
    advance(21, 0.25f);
    tapNode(orders->pageBox()->getNextButton());
    settleHttp(*this);
    EXPECT_EQ(desk.last("WorkOrderList")->value("page"), "3");
    EXPECT_EQ(orders->pageBox()->getCurrent(), 3);
    ASSERT_FALSE(orders->orders().empty());
    // 60 is the first id of the third page's answer; 50 would mean that the late second page had
    // overwritten it.
    EXPECT_EQ(orders->orders()[0].orderId, 60) << "the second page's orders under the pager's 3";
}

// The first order's dialogue is slow: past the wait (and its notice) the player taps the second
// order, whose dialogue comes at once. The first order's late dialogue opens nothing over it.
TEST_F(HelpOrders, ALateDialogueOfAnOrderLeftBehindOpensNothing) {
    HelpDisposeLayer* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    ASSERT_GE(orders->rowCount(), 2);
    // The delay is in real time and has to outlast the 25 game seconds run below, which are 100
    // frames of a quarter second.
    desk.setDelay(6000);
    tapNode(orders->rowPanel(0));
    // The delay may be lifted only after the desk has the first order's request, or that request
    // would be answered at once.
    for (int i = 0; i < 300 && !desk.last("WorkOrderDetail"); ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(desk.last("WorkOrderDetail"));
    desk.setDelay(0);
    advance(25, 0.25f);
    ASSERT_TRUE(findAll<QuestionRepeatLayer>().empty()) << "the first dialogue came before the second tap";
    const int second = orders->orders()[1].orderId;
    tapNode(orders->rowPanel(1));
    // Waits for the slow answer as well: 1000 turns of 10 ms allow at least 10 s against the 6 s
    // delay. Without this the check below could pass simply because the first dialogue had not
    // arrived yet.
    for (int i = 0; i < 1000 && engine::HttpClient::instance().pending() > 0; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    settleHttp(*this);
    EXPECT_EQ(desk.last("WorkOrderDetail")->value("work_order_id"), std::to_string(second));
    // All dialogues are gathered, not just the top layer, so one opened underneath the right one
    // is caught too.
    std::vector<QuestionRepeatLayer*> dialogues = findAll<QuestionRepeatLayer>();
    ASSERT_EQ(dialogues.size(), 1u) << "the first order's dialogue opened too";
    EXPECT_EQ(dialogues[0]->orderId(), second);
}

TEST_F(HelpOrders, AHandledOrderIsReadRatedAndFollowedUp) {
    HelpDisposeLayer* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    tapNode(orders->rowPanel(0));
    EXPECT_EQ(desk.last("WorkOrderDetail")->value("work_order_id"), "17");
    // Tapping a row also ticks its box, so an order that has been opened counts as chosen for
    // deletion.
    EXPECT_TRUE(orders->checkBox(0)->isOn());
    auto* detail = dynamic_cast<QuestionRepeatLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->orderId(), 17);
    std::vector<std::string> texts = textsShown();
    // The whole conversation is one text: it starts with the player's part, and the staff's reply
    // follows after a line break within it.
    auto dialogue =
        std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("您 "); });
    ASSERT_NE(dialogue, texts.end());
    EXPECT_NE(dialogue->find("\n客服 "), std::string::npos) << *dialogue;

    tapText("不满意");
    EXPECT_TRUE(detail->reasonBox()->isVisible());
    tapText("提 交");
    EXPECT_TRUE(showsText("请选择原因"));
    // A poor rating needs a reason, and without one nothing is sent.
    EXPECT_EQ(callsOf("Evaluate"), 0);
    tapText("满意");
    EXPECT_FALSE(detail->reasonBox()->isVisible());
    tapText("提 交");
    auto rating = desk.last("Evaluate");
    ASSERT_TRUE(rating);
    // The vote on an answer uses the action name Evaluate too, so the controller shows that this
    // one is about a work order.
    EXPECT_EQ(rating->controller, "InterfaceWorkOrder");
    EXPECT_EQ(rating->value("id"), "17");
    EXPECT_EQ(rating->value("ev"), "1");
    // No reason goes with a good rating, and the field is still sent, as 0.
    EXPECT_EQ(rating->value("des"), "0");
    EXPECT_TRUE(showsText("您已提交了在线客服的满意度调查，谢谢您的支持!"));
}

TEST_F(HelpOrders, AFollowUpClosesItselfAndTheDialogueBeneath) {
    HelpDisposeLayer* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    tapNode(orders->rowPanel(0));
    tapText("追 问");
    auto* ask = dynamic_cast<ReAskLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(ask, nullptr);
    tapText("提 交");
    EXPECT_TRUE(showsText("内容不能为空"));
    ask->contentView()->setText("还是没到账");
    tapText("提 交");
    auto reply = desk.last("Reply");
    ASSERT_TRUE(reply);
    // The follow-up is a layer of its own, and it has to carry the id of the order whose dialogue
    // opened it.
    EXPECT_EQ(reply->value("id"), "17");
    EXPECT_EQ(reply->value("content"), "还是没到账");
    EXPECT_TRUE(showsText("提交成功"));
    EXPECT_EQ(GameLayerManager::getTopLayer(), helpWindow()) << "the follow-up and the dialogue are gone";
}

TEST_F(HelpOrders, AnOrderNotYetHandledOffersNoRating) {
    HelpDisposeLayer* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    tapNode(orders->rowPanel(1));
    auto* detail = dynamic_cast<QuestionRepeatLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(detail, nullptr);
    // For an order not yet handled the rating box is not created at all, so code that uses
    // ratingBox() has to allow for null.
    EXPECT_EQ(detail->ratingBox(), nullptr);
    EXPECT_FALSE(showsText("追 问"));
}

}  // namespace
}  // namespace game::test
