/*
 * Builds a set of controls without adding them to the scene, then walks each one's node tree for
 * sprites and panels whose picture is missing. The texture cache's own list of missing names is
 * read afterwards to tell which pictures were asked for in vain.
 */
#include <functional>

#include "game/ui/UiTest.h"
#include "ui/GameAreaPageControl.h"
#include "ui/UICheckBox.h"
#include "ui/UINumBox.h"
#include "ui/UIPageBox.h"
#include "ui/UIRadio.h"
#include "ui/UISelectSprite.h"

namespace ui::test {
namespace {

// Every picture a control asks for is in the art, so no control shows the neutral tile.
TEST_F(UiTest, EveryControlFindsItsPictures) {
    // The cache is shared by the whole process, so names noted earlier are left out: with 2 before
    // and 3 after, only index 2 is reported.
    std::size_t missingBefore = engine::TextureCache::instance().missingNames().size();
    Recorder* r = recorder.get();
    std::vector<engine::Node*> controls = {
        UIButtonObject::createDefault(r, &Recorder::onEvent, "确定"),
        UIButtonObject::createActivityButton(r, &Recorder::onEvent, "购买"),
        UIButtonObject::createCloseButton(r, &Recorder::onEvent),
        UIButtonObject::createIconButton("UI_44.png", r, &Recorder::onEvent),
        UIButtonObject::createIconButton("UI_30.png", r, &Recorder::onEvent),
        UICheckBox::createDefault("a", r, &Recorder::onEvent, 0, "自动"),
        UIRadio::create("a", r, &Recorder::onEvent, 0, "全部"),
        UISelectSprite::create(uiFrame("head/1.png"), r, &Recorder::onEvent, 1),
        UIPageBox::create(1, 5, r, &Recorder::onPage),
        GameAreaPageControl::create(kGameAreaPageTeaHouse, r, &Recorder::onPage),
        UINumBox::create(3, r, &Recorder::onEvent),
    };
    // Unlike a check of what is on screen, this one also covers hidden parts.
    std::function<void(engine::Node*)> check = [&](engine::Node* node) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            EXPECT_FALSE(sprite->isMissingPicture());
        }
        if (auto* panel = dynamic_cast<engine::Scale9Sprite*>(node)) {
            EXPECT_FALSE(panel->isMissingPicture());
        }
        for (const auto& child : node->children()) check(child.get());
    };
    // No frame is run before this walk, so the autorelease pool still holds the parentless
    // controls.
    for (engine::Node* control : controls) {
        ASSERT_NE(control, nullptr);
        check(control);
    }
    const auto& missing = engine::TextureCache::instance().missingNames();
    for (std::size_t i = missingBefore; i < missing.size(); ++i) ADD_FAILURE() << "missing " << missing[i];
}

}  // namespace
}  // namespace ui::test
