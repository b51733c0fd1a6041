// The progress bar: its pictures, its fill and its percentage text.
#include "game/panels/PanelsTest.h"
#include "ui/UIProgressBar.h"

namespace panels::test {
namespace {

// Checks how the bar is put together and how its text follows the percentage. The bar is a
// progress timer whose own sprite is the fill, with a track behind it and a label in front.
// Setting the percentage must move the fill and the text together, whether or not the text is
// shown.
class ProgressBar : public PanelsTest {};

TEST_F(ProgressBar, FillsFromTheLeftOverItsTrack) {
    auto* bar = UIProgressBar::create();
    scene->addChild(bar);
    ASSERT_NE(bar->sprite(), nullptr);
    EXPECT_FALSE(bar->sprite()->isMissingPicture());
    EXPECT_EQ(bar->type(), engine::ProgressTimerType::Bar);
    EXPECT_EQ(bar->midpoint(), engine::Vec2(0, 0));
    // The bar changes along x only, starting from a midpoint at x = 0, so it grows rightwards at
    // full height.
    EXPECT_EQ(bar->barChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(bar->percentage(), 0);

    // The track is behind the bar and gives it its size.
    engine::Sprite* track = nullptr;
    // The track is looked up among the children by its z-order of -1.
    for (auto& child : bar->children()) {
        if (child->zOrder() == -1) track = dynamic_cast<engine::Sprite*>(child.get());
    }
    ASSERT_NE(track, nullptr);
    EXPECT_FALSE(track->isMissingPicture());
    EXPECT_EQ(bar->contentSize(), track->contentSize());
    EXPECT_EQ(track->boundingBox(), engine::Rect(engine::Vec2(0, 0), track->contentSize()));

    auto* label = bar->getProgressLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color(), (engine::Color3B{255, 255, 0}));
    EXPECT_EQ(label->zOrder(), 1);
    // The label is centred on the fill picture, not on the track.
    EXPECT_FLOAT_EQ(label->boundingBox().midX(), bar->sprite()->contentSize().width / 2);
    EXPECT_FLOAT_EQ(label->boundingBox().midY(), bar->sprite()->contentSize().height / 2);
}

TEST_F(ProgressBar, TextShowsTheWholePercentAndCanBeHidden) {
    auto* bar = UIProgressBar::create();
    // The fraction is cut off, not rounded: 99.9 shows as 99%, so 100% appears only when the bar
    // is full.
    const std::pair<float, const char*> cases[] = {{0, "0%"}, {42.5f, "42%"}, {99.9f, "99%"}, {100, "100%"}};
    for (auto [percent, text] : cases) {
        bar->setPercentage(percent);
        EXPECT_EQ(bar->getProgressLabel()->string(), text);
        EXPECT_FLOAT_EQ(bar->percentage(), percent);
    }

    // Despite its name this call is a setter: it shows or hides the text.
    bar->isShowLabel(false);
    bar->setPercentage(30);
    EXPECT_FALSE(bar->getProgressLabel()->isVisible());
    EXPECT_FLOAT_EQ(bar->percentage(), 30) << "a hidden text does not stop the bar";
    bar->isShowLabel(true);
    EXPECT_TRUE(bar->getProgressLabel()->isVisible());
}

}  // namespace
}  // namespace panels::test
