// The tomb-sweeping offerings, played as a player plays them: the prices in the choices, a choice
// and the offering, and the choice staying for the next one.
#include <gtest/gtest.h>

#include "activity/offerings/TombSweepingDay.h"
#include "common/GameLayerManager.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Drives the offerings dialog by taps and checks both the text it shows and the requests the test
// server has recorded. The tour row and the fixture open the dialog through the same function, so
// both see it in the same state. SetUp() connects, opens the dialog and keeps a plain pointer to
// the first one found. Tests then pick a radio button by zero-based index, tap the worship button
// by its caption, and read the result.
void openOfferings(GameTest& t) {
    GameLayerManager::addLayer(TombSweepingDay::create("清明祭扫"), false);
    t.advance(0.5);
}

// No sandbox event opens it yet: the tour opens it over the main screen.
const TourRow offeringsRow{{"tomb-sweeping offerings", openOfferings, nullptr, enterMainScreen}};

class Offerings : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        openOfferings(*this);
        dialog = findAll<TombSweepingDay>().at(0);
    }
    void choose(std::size_t k) {
        UIRadio* radio = dialog->radio(k);
        ASSERT_NE(radio, nullptr);
        engine::Size size = radio->contentSize();
        // The middle is worked out in the button's own space, then converted, because tap() takes
        // a point in the window.
        tap(radio->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.2);
    }
    void worship() {
        tap("拜 祭");
        advance(0.5);
    }
    TombSweepingDay* dialog = nullptr;
};

TEST_F(Offerings, ThePricesStandInTheChoices) {
    // The prices are asked for with an empty body, and the request is already recorded when
    // SetUp() ends.
    EXPECT_EQ(server.lastRequest(msg::kOfferingPrices), Body());
    for (const char* caption : {"苹果(10元宝)", "香糕(50元宝)", "烧猪(100元宝)"}) {
        EXPECT_TRUE(showsText(caption)) << caption;
    }
    EXPECT_FLOAT_EQ(dialog->radio(0)->getLabel()->fontSize(), 19.8f);
}

TEST_F(Offerings, WithoutAChoiceNothingIsSent) {
    worship();
    EXPECT_TRUE(showsText("请选择贡品拜祭"));
    EXPECT_EQ(server.count(msg::kMakeOffering), 0);
}

TEST_F(Offerings, TheChoiceIsSentOneBasedAndStaysForTheNextOffering) {
    choose(0);
    choose(2);
    // The second choice must switch off the first.
    EXPECT_FALSE(dialog->radio(0)->isOn());
    worship();
    // Index 2 goes out as 3.
    EXPECT_EQ(server.lastRequest(msg::kMakeOffering), Body().i32(3));
    EXPECT_TRUE(showsText("获得 铜钱2000 修为100"));
    // Nothing is chosen again before this tap, so the same 3 must come from the choice that
    // stayed.
    worship();
    EXPECT_EQ(server.count(msg::kMakeOffering), 2);
    EXPECT_EQ(server.lastRequest(msg::kMakeOffering), Body().i32(3));
}

TEST_F(Offerings, ReturningToTheDialogShowsOneCopyWithTheChoice) {
    choose(1);
    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, true);
    advance(0.5);
    GameLayerManager::removeLayer(cover, true);
    advance(0.5);
    int worshipButtons = 0;
    // Labels are counted over everything shown; a count of 2 would mean that the dialog built its
    // contents again on return without dropping the old ones.
    for (engine::Label* label : findAll<engine::Label>())
        worshipButtons += label->string() == "拜 祭" ? 1 : 0;
    EXPECT_EQ(worshipButtons, 1);
    // The button is fetched anew from the dialog, so the check does not rest on a pointer taken
    // before the cover came and went.
    ASSERT_NE(dialog->radio(1), nullptr);
    EXPECT_TRUE(dialog->radio(1)->isOn());
    worship();
    EXPECT_EQ(server.lastRequest(msg::kMakeOffering), Body().i32(2));
}

}  // namespace
}  // namespace game::test
