// Every answer handler of the help desk on a live screen, with fuzzed JSON: the first byte
// chooses the interface's action, the rest is what the web interface answers to it. Each input
// is a game of its own, logged in, on the main screen, with the sandbox's web interface on the
// process's loopback; the player takes the road to the screen that asks for that action (the
// other actions answered as the sandbox answers them), then plays on a little under the answer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/GameLayerManager.h"
#include "fuzz/support/ByteReader.h"
#include "fuzz/support/FuzzRig.h"
#include "fuzz/support/HelpActions.h"
#include "help/commit/HelpCommitLayer.h"
#include "help/orders/HelpDisposeLayer.h"
#include "help/orders/ReAskLayer.h"
#include "tests/game/help/HelpDeskFixture.h"
#include "ui/UICheckBox.h"
#include "ui/UISelectBox.h"

namespace {

class HelpRig : public game::test::HelpDeskTest {
public:
    HelpRig() {
        SetUp();
        allowOverruns();
        // An address in a fuzzed answer is never handed to the system's opener.
        host::JavaStandIn::install({.openUrl = [](const std::string&) { return true; }});
    }
    ~HelpRig() override { TearDown(); }
    void TestBody() override {}

    // For each of the actions in turn, the road to the screen that asks for it.
    using Road = void (HelpRig::*)();
    static const std::vector<Road>& roads();

    void answer(const std::string& action, const std::string& json) { desk.answer(action, json); }

    void openFaq() { game::test::openHelpDesk(*this); }
    void openCategory() {
        openFaq();
        tapText("账号与登录");
        advance(0.6);
        game::test::settleHttp(*this);
    }
    void openAnswer() {
        openCategory();
        tapText("常见问题1：如何更换服务器？");
    }
    void voteOnAnswer() {
        openAnswer();
        tapText("  否");
        tapText("不是我想了解的问题");
        tapText("提 交");
    }
    void submitQuestion() {
        openFaq();
        tapText("提交问题");
        auto* form =
            helpWindow()
                ? dynamic_cast<HelpCommitLayer*>(helpWindow()->getChildByTag(GameHelpLayer::kCommitFormTag))
                : nullptr;
        if (!form) return;
        form->typeBox()->setIndex(2);
        form->titleField()->setText("充值");
        form->contentView()->setText("昨天充值没到");
        tapText("提 交");
    }
    HelpDisposeLayer* openOrders() {
        openFaq();
        tapText("处理问题");
        return helpWindow() ? dynamic_cast<HelpDisposeLayer*>(helpWindow()->shownPanel()) : nullptr;
    }
    void listOrders() {
        if (HelpDisposeLayer* orders = openOrders()) {
            tapNode(orders->rowPanel(0));
        }
    }
    void openOrder() {
        HelpDisposeLayer* orders = openOrders();
        if (orders && orders->rowPanel(0)) tapNode(orders->rowPanel(0));
    }
    void deleteOrders() {
        HelpDisposeLayer* orders = openOrders();
        if (!orders) return;
        if (UICheckBox* box = orders->checkBox(0)) box->setOn(true);
        tapText("删 除");
    }
    void deleteAllOrders() {
        if (openOrders()) tapText("全部删除");
    }
    void rateOrder() {
        openOrder();
        tapText("满意");
        tapText("提 交");
    }
    void followUpOrder() {
        openOrder();
        tapText("追 问");
        if (auto* ask = dynamic_cast<ReAskLayer*>(GameLayerManager::getTopLayer())) {
            ask->contentView()->setText("还是没到账");
            tapText("提 交");
        }
    }
    // What the player does next on whatever the answer left on screen.
    void playOn() {
        advance(0.5);
        game::test::settleHttp(*this);
        coverAndUncover();
        advance(0.5);
    }

private:
    // A tap on a caption that may be missing under a fuzzed answer.
    void tapText(const char* caption) {
        if (!labelShowing(caption)) return;
        HelpDeskTest::tapText(caption);
    }
    void tapNode(const engine::Node* node) {
        if (node) HelpDeskTest::tapNode(node);
    }
};

const std::vector<HelpRig::Road>& HelpRig::roads() {
    static const std::vector<Road> table{
        &HelpRig::openFaq,         &HelpRig::openCategory, &HelpRig::openAnswer,    &HelpRig::voteOnAnswer,
        &HelpRig::submitQuestion,  &HelpRig::listOrders,   &HelpRig::openOrder,     &HelpRig::deleteOrders,
        &HelpRig::deleteAllOrders, &HelpRig::rateOrder,    &HelpRig::followUpOrder,
    };
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const std::vector<fuzz::HelpAction>& actions = fuzz::helpActions();
    std::size_t chosen = in.u8() % actions.size();
    {
        HelpRig rig;
        rig.answer(actions[chosen].action, in.restText());
        (rig.*HelpRig::roads()[chosen])();
        rig.playOn();
    }
    fuzz::endOfFrame();
    return 0;
}
