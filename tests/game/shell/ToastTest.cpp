// Toasts and the reward toast: wording, returned keys, stacking, dismissal and the taps they
// leave to what lies beneath.
#include <gtest/gtest.h>

#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "game/records/RecordBodies.h"
#include "game/shell/ShellFixture.h"

namespace game::test {
namespace {

// Pops toasts on the scene and checks their wording, place, life span and touch handling. Reward
// blocks are built in wire form and read by the scene, which shows a toast and returns a resource
// or goods key. Layout and fading are followed by advancing the clock, and touches by a TapCounter
// beneath that counts what gets past the box.
class Toasts : public ShellTest {
protected:
    // Only direct children of the scene are found, in child order, so index 0 is the oldest toast
    // and back() the newest.
    std::vector<GameFadebox*> boxes() const {
        std::vector<GameFadebox*> found;
        for (const auto& child : scene()->children()) {
            if (auto* box = dynamic_cast<GameFadebox*>(child.get())) found.push_back(box);
        }
        return found;
    }
    std::string newestText() const {
        auto all = boxes();
        return all.empty() ? std::string("(none)") : all.back()->label()->getText();
    }
    engine::Vec2 centre() const { return {480, 320}; }
};

// Wire layout: nine amounts in a fixed order, the number of goods, then the goods. An empty list
// for the amounts gives nine zeros, and a zero amount is left out of the text.
WireBody rewardBlock(std::array<int, 9> amounts, const std::vector<WireBody>& goods = {}) {
    WireBody body;
    for (int amount : amounts) body.i32(amount);
    body.i32(static_cast<int>(goods.size()));
    for (const WireBody& g : goods) body.body(g);
    return body;
}

TEST_F(Toasts, ARewardBlockShowsOneToastAndReturnsTheLastKey) {
    struct Case {
        const char* what;
        WireBody body;
        std::string text;
        std::string key;
    };
    // The text puts gains before deductions whatever their wire order: copper -100 in slot 1 and
    // 修为 30 in slot 3 read as the gain first, and the key is xiuwei. Goods come after the amounts
    // and then supply the key.
    const Case cases[] = {
        {"nothing", rewardBlock({}), "您运气不佳，什么都没有获得...", ""},
        {"copper and energy", rewardBlock({0, 100, 0, 0, 0, 0, 0, 5, 0}), "获得 铜钱100 精力5", "jingli"},
        {"one green goods", rewardBlock({}, {goodsBody()}), "获得 <font color='#FF00'>金创药</font>",
         "potion"},
        {"goods after amounts", rewardBlock({7, 0, 0, 0, 0, 0, 0, 0, 0}, {goodsBody()}),
         "获得 元宝7 <font color='#FF00'>金创药</font>", "potion"},
        {"a lone deduction", rewardBlock({0, -100, 0, 0, 0, 0, 0, 0, 0}), "扣除 铜钱-100", "tongqian"},
        {"gains and a deduction", rewardBlock({0, -100, 0, 30, 0, 0, 0, 0, 0}), "获得 修为30 扣除 铜钱-100",
         "xiuwei"},
        {"every resource", rewardBlock({1, 2, 3, 4, 5, 6, 7, 8, 9}),
         "获得 元宝1 铜钱2 喇叭3 修为4 真气5 活跃积分6 天山雪莲7 精力8 声望9", "shengwang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WireBody body = c.body;
        body.i32(4242);  // what the reply carries after the block
        MessagePtr message = body.message();
        // No time passes between the cases, so their toasts pile up and the count is compared with
        // the one before.
        std::size_t before = boxes().size();
        EXPECT_EQ(GameScene::readRewardMsg(message.get()), c.key);
        EXPECT_EQ(message->getInt32(), 4242) << "the read ends after the block";
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(newestText(), c.text);
    }
    std::vector<std::string> keys;
    for (const char* resource : {"yuanbao", "tongqian", "trumpet", "xiuwei", "zhenqijiangli",
                                 "huiyuedujiangli", "tianshanxuelian", "jingli", "shengwang"}) {
        std::array<int, 9> amounts{};
        // The number of keys done so far is the slot to fill, so it must be read before push_back:
        // yuanbao takes slot 0, shengwang slot 8.
        amounts[keys.size()] = 1;
        keys.push_back(resource);
        EXPECT_EQ(GameScene::readRewardMsg(rewardBlock(amounts).message().get()), resource);
    }
}

TEST_F(Toasts, OlderToastsMoveUpByTheirOwnHeightsAndTheNewestIsCentred) {
    // Long enough to wrap into a box taller than the smallest.
    std::string tall;
    for (int i = 0; i < 60; ++i) tall += "字";
    // The first two toasts come without a frame between them, yet both moves count: by the end the
    // tall one has risen twice by its own height, and the short one once, from 320 to 420.
    GameScene::popMessage(tall);
    GameScene::popMessage("短");
    advance(0.6);
    GameScene::popMessage("又一条");
    advance(0.6);
    auto all = boxes();
    ASSERT_EQ(all.size(), 3u);
    float tallHeight = all[0]->contentSize().height, shortHeight = all[1]->contentSize().height;
    EXPECT_GT(tallHeight, 100);
    EXPECT_FLOAT_EQ(all[0]->contentSize().width, all[0]->label()->contentSize().width + 40);
    EXPECT_EQ(all[1]->contentSize(), (engine::Size{240, 100})) << "a short text gets the smallest box";
    EXPECT_EQ(all[2]->position(), centre());
    EXPECT_FLOAT_EQ(all[1]->position().y, 320 + shortHeight);
    EXPECT_FLOAT_EQ(all[0]->position().y, 320 + 2 * tallHeight);

    GameScene::popMessageWithGameLabel(GameLabelTTF::create("标签", "Helvetica", 19.8f));
    advance(0.6);
    EXPECT_FLOAT_EQ(boxes()[2]->position().y, 320) << "a ready label moves no older toast";
}

TEST_F(Toasts, AToastFadesInStaysAndIsGoneAfterFourSeconds) {
    GameScene::popMessage("消息已发送");
    engine::Label* piece = labelShowing("消息已发送");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->opacity(), 0);
    advance(1.5);
    EXPECT_EQ(piece->opacity(), 255);
    // At 3.7 seconds the toast is fading but still on the scene; at 4.1 it has been removed.
    advance(2.2);
    EXPECT_LT(piece->opacity(), 255);
    EXPECT_EQ(boxes().size(), 1u);
    advance(0.4);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Toasts, AnyTouchDismissesButOnlyOneOnTheBoxIsKeptFromBeneath) {
    auto* beneath = TapCounter::create(-128);
    scene()->addChild(beneath, 50);
    struct Case {
        engine::Vec2 at;
        int reachesBeneath;
    };
    // The box is 240 x 100 around the centre: its corners are inside, a point beside it is not.
    const Case cases[] = {
        {{362, 272}, 0}, {{598, 368}, 0}, {{480, 320}, 0}, {{480, 200}, 1}, {{700, 320}, 1}};
    // The box spans x 360 to 600 and y 270 to 370, so (362, 272) lies two units inside both edges,
    // while (480, 200) is 70 below it.
    for (const Case& c : cases) {
        GameScene::popMessage("提示文字");
        frame();
        // The counter runs on through all cases, so only the difference belongs to this tap.
        int before = beneath->touches;
        tap(c.at);
        EXPECT_TRUE(boxes().empty()) << c.at.x << "," << c.at.y;
        EXPECT_EQ(beneath->touches - before, c.reachesBeneath) << c.at.x << "," << c.at.y;
    }
}

TEST_F(Toasts, AToastAddedToAnotherNodeCentresItselfAndStillClaimsItsOwnBox) {
    auto* holder = engine::Node::create();
    holder->setPosition(100, 50);
    scene()->addChild(holder, 10);
    GameFadebox* box = GameFadebox::create("捐赠成功", "Helvetica", 19.8f);
    holder->addChild(box);
    box->setPosition(200, 100);
    auto* beneath = TapCounter::create(-128);
    scene()->addChild(beneath, 5);
    frame();
    // The holder at (100, 50) plus the box at (200, 100) gives this point; a box measured by its
    // local position alone would be centred elsewhere.
    tap({300, 150});
    EXPECT_EQ(beneath->touches, 0) << "the box's middle, measured in the world";
}

}  // namespace
}  // namespace game::test
