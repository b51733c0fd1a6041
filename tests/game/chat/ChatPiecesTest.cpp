// The chat pieces other screens reuse: the line view, the HUD's line panel and its bulletin strip.
#include "base/GameLabelTTF.h"
#include "engine/scene/Director.h"
#include "game/chat/ChatFixture.h"
#include "social/chat/GameChatInfoPanel.h"
#include "social/chat/GameChatScrollView.h"
#include "social/chat/GameSystemBBS.h"

namespace game::test {
namespace {

using ChatPieces = ChatTest;

// Builds test labels the way the chat window does, through createLabelByMsgData, so their heights
// are those of real lines. A height depends on font and wrapping, which is why the tests read
// contentSize() instead of assuming a number.
GameLabelTTF* lineLabel(std::string_view text) {
    return GameChatLayer::createLabelByMsgData(ChatMsgDto{"甲", "", std::string(text), kChatRegion}, 300,
                                               23.8f);
}

TEST_F(ChatPieces, TheLineViewShowsShortContentAtTheTopAndNewLinesAtTheBottom) {
    GameChatScrollView* view = GameChatScrollView::create({400, 200});
    scene()->addChild(view);
    engine::ScrollView* scroll = view->scrollView();
    // The inner view is 2 smaller than the outer one in both directions, 398x198 for 400x200. The
    // offsets below are therefore measured against 198, not 200.
    EXPECT_EQ(scroll->viewSize(), (engine::Size{398, 198}));

    GameLabelTTF* first = lineLabel("一");
    float h = first->contentSize().height;
    view->addContainerLabel(first);
    // With y growing upward, the content has to be lifted by the room left over. A label 30 high
    // makes content of 32 and an offset of 166, and 166 + 32 meets the view's upper edge at 198.
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 198 - (2 + h)) << "short content hangs from the top";

    std::vector<GameLabelTTF*> labels{first};
    // Filling by measured height keeps the test free of the font's size. The loop ends with the
    // first line that brings the content to 198 or more.
    while (view->container()->contentSize().height < 198) {
        labels.push_back(lineLabel("更多"));
        view->addContainerLabel(labels.back());
    }
    // Once longer than the view, the newest line slides in from below to the bottom.
    EXPECT_LT(scroll->contentOffset().y, 0);
    // The offset is negative right after the last add and reaches 0 only as the slide runs, so
    // time has to pass before the next checks.
    advance(0.6);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 0);
    EXPECT_FLOAT_EQ(labels.back()->position().y, 0);
    EXPECT_GT(first->position().y, labels[1]->position().y) << "older lines stand above";

    // False asks for the bottom, offset 0, and true for the top. Content 230 high would then sit
    // at 198 - 230 = -32.
    view->resetContainerOffset(false);
    advance(1.1);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 0);
    view->resetContainerOffset(true);
    advance(1.1);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 198 - view->container()->contentSize().height) << "top shown";

    engine::Layer* tall = engine::Layer::create();
    tall->setContentSize({398, 500});
    // A replaced container that is taller than the view shows its bottom at once: no time passes
    // before the check.
    view->resetContainer(tall);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(ChatPieces, TheLinePanelGoesAwayAfterATimeThatGrowsWithTheLine) {
    GameLabelTTF* label = lineLabel("一条很长很长的消息，一直写到需要换行为止，再写几个字吧，还没完");
    // The panel lives 5.5 seconds for every 30 units of label height, so a label 60 high stays for
    // 11 seconds.
    float seconds = label->contentSize().height / 30 * 5.5f;
    GameChatInfoPanel* panel = GameChatInfoPanel::create(label);
    scene()->addChild(panel);
    EXPECT_EQ(panel->contentSize(),
              (engine::Size{label->contentSize().width + 10, label->contentSize().height + 20}));
    EXPECT_FLOAT_EQ(panel->lifetime(), seconds);
    // A weak reference turns null when the panel is destroyed. A strong one would keep it alive,
    // and a raw pointer would dangle.
    engine::WeakRef<GameChatInfoPanel> alive(panel);
    // The two waits bracket the lifetime: the first ends 0.2 s before it, the second 0.2 s after
    // it.
    advance(seconds - 0.2);
    EXPECT_NE(alive.get(), nullptr);
    advance(0.4);
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(ChatPieces, TheBulletinStripSlidesEachLineThroughThenLeaves) {
    engine::Size win = engine::Director::instance().winSize();
    GameLabelTTF* first = lineLabel("公告");
    GameSystemBBS* strip = GameSystemBBS::create(first);
    scene()->addChild(strip);
    EXPECT_EQ(strip->position(), (engine::Vec2{win.width / 2, win.height - 140}));
    float stripWidth = win.width - 320;
    EXPECT_FLOAT_EQ(strip->slideSeconds(stripWidth), 20.5f);

    GameLabelTTF* second = GameLabelTTF::create("第二条公告", "Helvetica", 19.8f);
    strip->pushBBSLabel(second);
    // A null label is dropped, so the count stays at 1. The line now sliding is not counted as
    // queued either.
    strip->pushBBSLabel(nullptr);
    EXPECT_EQ(strip->queued(), 1u);
    EXPECT_FLOAT_EQ(first->position().x, stripWidth - 10);

    engine::WeakRef<GameSystemBBS> alive(strip);
    // Each line's time follows from its own width. The checks fall 0.1 s before the first line's
    // end and 0.1 s after it, when the second has left the queue.
    float firstSeconds = strip->slideSeconds(first->contentSize().width);
    advance(firstSeconds - 0.1);
    EXPECT_EQ(strip->showing(), first);
    EXPECT_NEAR(first->position().x, -first->contentSize().width, 10) << "it has crossed the strip";
    advance(0.2);
    EXPECT_EQ(strip->showing(), second);
    EXPECT_EQ(strip->queued(), 0u);
    // The second line has already been running for about 0.1 s, so waiting its full time carries
    // the clock just past its end.
    advance(strip->slideSeconds(second->contentSize().width));
    EXPECT_EQ(alive.get(), nullptr) << "the strip is gone with its last line";
}

}  // namespace
}  // namespace game::test
