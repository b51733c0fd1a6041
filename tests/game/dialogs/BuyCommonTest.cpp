// The choose-and-confirm window played with real taps: picking a text, confirming, and the caller
// deciding when it closes.
#include <gtest/gtest.h>

#include "common/GameBuyCommonLayer.h"
#include "common/GameLayerManager.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace game::test {
namespace {

// Opens the choose-and-confirm window from a tour row and from a fixture, and plays it with taps.
// create() builds the window without showing it, addLayer() puts it on top, and a tap on confirm
// hands the index of the chosen option to the callback. The fixture's callback collects these
// indexes in one list that the tests compare. Confirming does not close the window; that takes a
// call to close(), from outside or from within the callback.
const TourRow chooserRow{{"choose and confirm",
                          [](GameTest&) {
                              GameLayerManager::addLayer(GameBuyCommonLayer::create(
                                                             "一键弹奏", {"一次", "十次", "五十次"}, nullptr,
                                                             [](int32_t) {}, "请选择弹奏次数"),
                                                         false);
                          },
                          nullptr}};

class BuyCommon : public GameTest {
protected:
    GameBuyCommonLayer* open(std::vector<std::string> options) {
        // The callback writes into the fixture through `this`, so the window may report only while
        // the test object lives.
        auto* layer = GameBuyCommonLayer::create(
            "一键弹奏", std::move(options), nullptr, [this](int32_t index) { reported.push_back(index); },
            "请选择弹奏次数");
        EXPECT_NE(layer, nullptr);
        EXPECT_NE(GameLayerManager::getTopLayer(), layer) << "the caller pushes it";
        GameLayerManager::addLayer(layer, false);
        return layer;
    }
    // Runs on for a tenth of a second, so that what the tap opens can appear before the next tap
    // looks for it.
    void tapNode(engine::Node* node) {
        tap(static_cast<const engine::Node*>(node));
        advance(0.1);
    }
    std::vector<int32_t> reported;
};

TEST_F(BuyCommon, TheBoxHangsUnderTheTextWithTheFirstOptionChosen) {
    GameBuyCommonLayer* layer = open({"一次", "十次", "五十次"});
    EXPECT_FALSE(layer->isFull());
    EXPECT_EQ(layer->title(), "一键弹奏");
    EXPECT_EQ(layer->contentSize(), (engine::Size{454, 218}));
    EXPECT_NE(layer->closeButton(), nullptr);
    engine::Label* text = layer->textLabel();
    EXPECT_EQ(text->string(), "请选择弹奏次数");
    EXPECT_EQ(text->anchorPoint(), (engine::Vec2{0.5f, 1}));
    // 227 is half the width of 454. With the anchor at the top middle, the text hangs down from y
    // 148.
    EXPECT_EQ(text->position(), (engine::Vec2{227, 148}));
    EXPECT_EQ(text->zOrder(), 2);

    UISelectBox* box = layer->selectBox();
    EXPECT_EQ(box->parent(), text);
    EXPECT_EQ(box->contentSize(), (engine::Size{189, 27}));
    // The box is a child of the text, so this is measured from the text's lower left corner: a gap
    // of 10 and then the box's height of 27 put its origin at -37.
    EXPECT_EQ(box->boundingBox().origin, (engine::Vec2{0, -10 - 27}));
    EXPECT_EQ(box->optionCount(), 3);
    EXPECT_EQ(box->getIndex(), 0);
    EXPECT_EQ(box->getCaption()->string(), "一次");
    EXPECT_EQ(layer->confirmButton()->getButtonLabelText(), "确 定");
    EXPECT_EQ(layer->confirmButton()->position(), (engine::Vec2{227, 50}));
}

TEST_F(BuyCommon, ConfirmReportsTheChoiceAndLeavesTheWindowOpen) {
    // The extra reference keeps the layer alive through close(), which takes it off the screen.
    engine::RefPtr<GameBuyCommonLayer> layer(open({"一次", "十次", "五十次"}));
    tap("确 定");
    // The first confirm came before any choice and reports 0. Opening the box and tapping the
    // third text makes the index 2, which the two later confirms report once each.
    tapNode(layer->selectBox());
    tap("五十次");
    EXPECT_EQ(layer->selectBox()->getCaption()->string(), "五十次");
    tap("确 定");
    tap("确 定");
    EXPECT_EQ(reported, (std::vector<int32_t>{0, 2, 2}));
    EXPECT_EQ(GameLayerManager::getTopLayer(), layer.get()) << "neither closed nor covered";

    layer->close();
    EXPECT_TRUE(findAll<GameBuyCommonLayer>().empty());
    EXPECT_EQ(reported.size(), 3u) << "closing reports nothing";
}

TEST_F(BuyCommon, TheCallerMayCloseItFromTheCallback) {
    // Declared before create() because the callback captures the variable by reference and reads
    // it only when it runs, by which time it is assigned.
    GameBuyCommonLayer* layer = nullptr;
    layer = GameBuyCommonLayer::create(
        "购买", {"购买1次"}, nullptr,
        [&](int32_t index) {
            reported.push_back(index);
            // Closes the window while its own button is still being handled, so the callback uses
            // `layer` no further.
            layer->close();
        },
        "购买次数");
    GameLayerManager::addLayer(layer, false);
    tap("确 定");
    EXPECT_EQ(reported, std::vector<int32_t>{0});
    EXPECT_TRUE(findAll<GameBuyCommonLayer>().empty());
}

TEST_F(BuyCommon, WithNothingToChooseConfirmReportsMinusOne) {
    GameBuyCommonLayer* layer = open({});
    // With no options the caption is a prompt and not a choice. Callers that index a list with the
    // reported value must allow for -1.
    EXPECT_EQ(layer->selectBox()->getCaption()->string(), "请选择");
    tap("确 定");
    EXPECT_EQ(reported, std::vector<int32_t>{-1});
}

}  // namespace
}  // namespace game::test
