// The first-recharge pack's framed window: it asks for the pack when it comes up and shows the
// pack's items and the lines that describe it.
#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "engine/render/Sprite.h"
#include "entry/spree/GameSpreeLayer.h"
#include "entry/spree/GameSpreeNewLayer.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// No screen opens the framed window; the tour opens it directly.
const TourRow spreeRow{{"first recharge pack",
                        [](GameTest& t) {
                            GameLayerManager::addLayer(GameSpreeLayer::create(), false);
                            t.advance(0.5);
                        },
                        nullptr, nullptr}};
// Opened directly too, so the offer's picture can be seen without a goods answer that calls for
// it.
const TourRow offerRow{{"first recharge offer",
                        [](GameTest& t) {
                            GameLayerManager::addLayer(GameSpreeNewLayer::create(), false);
                            t.advance(0.3);
                        },
                        nullptr, nullptr}};

// One line of the pack's answer: its number, four numbers left at 0, and its text. Lines are
// numbered from 1 but shown under tags from 0, so line(1, ...) is read back with tag 0.
Body line(int first, std::string_view text) {
    return Body().i32(first).i32(0).i32(0).i32(0).i32(0).str(text);
}

class Spree : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // The item pictures shown, in the row above the lines.
    static std::vector<engine::Sprite*> itemPictures(GameSpreeLayer* window) {
        std::vector<engine::Sprite*> items;
        for (const auto& child : window->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->positionY() == 360) items.push_back(sprite);
        }
        return items;
    }
    // A missing tag and a child that is no GameLabelTTF both give "(none)".
    std::string lineText(GameSpreeLayer* window, int tag) const {
        auto* label = dynamic_cast<GameLabelTTF*>(window->getChildByTag(tag));
        return label ? label->getText() : "(none)";
    }
};

TEST_F(Spree, AsksForThePackAndShowsItsItemsAndLines) {
    // The keys are one text split at commas: "yuanbao_3,,jinchuangyao," gives four, the second and
    // fourth empty. The 2 counts the lines that follow.
    server.reply(msg::kFirstRecharge, Body()
                                          .str("yuanbao_3,,jinchuangyao,")
                                          .i32(2)
                                          .append(line(1, "首次充值即得<font color='#FFFF00'>大礼包</font>"))
                                          .append(line(2, "礼包自动发放")));
    auto* window = GameSpreeLayer::create();
    GameLayerManager::addLayer(window, false);
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kFirstRecharge), Body());
    EXPECT_TRUE(showsText(GameSpreeLayer::kTitle));
    std::vector<engine::Sprite*> items = itemPictures(window);
    ASSERT_EQ(items.size(), 4u) << "empty keys between and after commas are kept";
    // Pictures stand 100 apart from 280, empty keys included: 280, 380, 480 and 580.
    for (std::size_t k = 0; k < items.size(); ++k) EXPECT_FLOAT_EQ(items[k]->positionX(), 280 + 100 * k);
    EXPECT_FALSE(items[0]->isMissingPicture());
    EXPECT_EQ(lineText(window, 0), "首次充值即得<font color='#FFFF00'>大礼包</font>");
    EXPECT_EQ(lineText(window, 1), "礼包自动发放");

    // A second answer replaces the lines it has; the rest and the item pictures stay.
    server.push(msg::kFirstRecharge, Body().str("huanhundan").i32(1).append(line(1, "新的说明")));
    advance(0.3);
    EXPECT_EQ(lineText(window, 0), "新的说明");
    EXPECT_EQ(lineText(window, 1), "礼包自动发放");
    EXPECT_EQ(itemPictures(window).size(), 5u);

    // From here on window must not be used. The push after it checks that an answer arriving late
    // neither needs the window nor brings it back.
    GameLayerManager::removeLayer(window, false);
    advance(0.1);
    server.push(msg::kFirstRecharge, Body().str("x").i32(0));
    advance(0.3);
    EXPECT_FALSE(showsText(GameSpreeLayer::kTitle));
}

TEST_F(Spree, AKeyThatPointsOutOfThePackageDrawsNothingFromOutside) {
    // No comma means a single key, hence one picture. It is still placed in the row, but as a
    // missing picture.
    server.reply(msg::kFirstRecharge, Body().str("../../../etc/passwd").i32(0));
    auto* window = GameSpreeLayer::create();
    GameLayerManager::addLayer(window, false);
    advance(0.5);
    // An assert, because the next line reads the first element.
    ASSERT_EQ(itemPictures(window).size(), 1u);
    EXPECT_TRUE(itemPictures(window)[0]->isMissingPicture());
}

}  // namespace
}  // namespace game::test
