// The back key's quit dialog, the lock it releases and the guide it puts aside.
#include <gtest/gtest.h>

#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "game/shell/ShellFixture.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// Presses the back key through the director's keypad dispatcher and checks what the scene does: it
// opens one quit dialog, frees the session's lock and sets the guide aside until the dialog
// closes. Dialogs are found by their text among the layers on stage and closed by a tap on their
// own close button, so closing takes the same touch path as a player's.
class GuideStandIn : public GameLayer {
public:
    ENGINE_CREATE_FUNC(GuideStandIn)
    bool isFull() override { return false; }
};

class BackKey : public ShellTest {
protected:
    void back() { engine::Director::instance().keypadDispatcher().backClicked(); }
    std::vector<GameDialog*> quitDialogs() const {
        std::vector<GameDialog*> found;
        for (GameDialog* d : findAll<GameDialog>()) {
            if (d->text() == "是否要关闭游戏？") found.push_back(d);
        }
        return found;
    }
    // The button's middle is given in its own coordinates and turned into world ones, as a tap
    // takes a point on the screen.
    void tapCloseOf(GameDialogBase* frame) {
        engine::Node* close = frame->closeButton();
        tap(close->convertToWorldSpace({close->contentSize().width / 2, close->contentSize().height / 2}));
    }
};

TEST_F(BackKey, OpensOneQuitDialogAndClosingLetsItOpenAgain) {
    back();
    // The second press meets the open dialog and must add no other.
    back();
    ASSERT_EQ(quitDialogs().size(), 1u);
    GameDialog* dialog = quitDialogs()[0];
    EXPECT_EQ(dialog->tag(), GameScene::kQuitDialogTag);
    EXPECT_EQ(dialog->title(), "提示");
    EXPECT_EQ(dialog->parent(), scene()->screenRoot());
    EXPECT_TRUE(scene()->isQuitDialogOpen());

    tapCloseOf(dialog);
    EXPECT_TRUE(quitDialogs().empty());
    EXPECT_FALSE(scene()->isQuitDialogOpen());
    EXPECT_FALSE(engine::Director::instance().isEnding());
    back();
    EXPECT_EQ(quitDialogs().size(), 1u);
}

TEST_F(BackKey, ReleasesAnyLockSoTheDialogCanBeTouched) {
    connect();
    // Sending a request takes the lock; a lock id of -1 means that none is held.
    OutputMessage::CreateOutputMessage(5, 5)->Send();
    back();
    EXPECT_EQ(session().lockId(), -1);
    ASSERT_TRUE(tap("确定"));
    EXPECT_TRUE(engine::Director::instance().isEnding()) << "OK ends the application";
}

TEST_F(BackKey, PutsTheGuideAsideAndBringsItBackWhenTheDialogCloses) {
    GameNewbieGuideManager::m_instance->m_isShow = true;
    auto* guide = GuideStandIn::create();
    GameNewbieGuideManager::addLayer(guide);
    ASSERT_EQ(GameNewbieGuideManager::getTopLayer(), guide);

    back();
    EXPECT_FALSE(GameNewbieGuideManager::hasTopLayer()) << "the guide would cover the dialog";
    // The cache keeps the guide's pointer, so the very same layer returns, and the cache is empty
    // afterwards.
    EXPECT_EQ(GameGuideLayer::cachedGuide(), guide);
    tapCloseOf(quitDialogs().at(0));
    EXPECT_EQ(GameNewbieGuideManager::getTopLayer(), guide);
    EXPECT_EQ(GameGuideLayer::cachedGuide(), nullptr);
}

}  // namespace
}  // namespace game::test
