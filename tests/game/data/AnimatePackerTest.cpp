// Animation description files: sheets found beside the file, frames, delays, mirroring, loops
// and ping-pong, and freeing exactly what a file brought.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/AnimatePacker.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::test::TempAssets;

// Lays the frames out as 4 by 4 squares in one row, in the order given, so four names start at x =
// 0, 4, 8 and 12 and need a picture 16 wide. The texture is named by file name alone.
std::string sheet(const std::vector<std::string>& frames, const std::string& texture) {
    std::string body;
    int x = 0;
    for (const std::string& frame : frames) {
        body += "<key>" + frame + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
                ",0},{4,4}}</string></dict>";
        x += 4;
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)" +
           body + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>" +
           "<key>textureFileName</key><string>" + texture + "</string></dict></dict></plist>";
}

// Pastes its arguments in as raw markup, without escaping. That is why delay is a string: a test
// can pass "0.1&#53;" and have the character reference reach the parser. flips goes between the
// delay and the frames, and by default no mirroring elements are written.
std::string animation(const std::string& name, const std::string& delay,
                      const std::vector<std::string>& frames, const std::string& flips = "") {
    std::string body = "<animation><name>" + name + "</name><delay>" + delay + "</delay>" + flips;
    for (const std::string& frame : frames) body += "<spriteFrame>" + frame + "</spriteFrame>";
    return body + "</animation>";
}

// The sheets are listed ahead of the animations that use their frames. Their paths are written as
// given and are looked up from the folder of the description file.
std::string description(const std::vector<std::string>& sheets, const std::string& animations) {
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>";
    for (const std::string& plist : sheets) body += "<plist>" + plist + "</plist>";
    return body + animations + "</animations>";
}

// Each test starts with one picture, one sheet and one description on disk and nothing of them
// loaded. The packer and the engine's caches are singletons that outlive a test, so whatever a
// test loads has to be freed again here.
class Animations : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 16 by 4 points hold exactly the four 4 by 4 frames of the sheet written next.
        assets.writePng("fx/sheets/hero.png", engine::test::solidPicture(16, 4, {255, 0, 0, 255}));
        assets.write("fx/sheets/hero.plist",
                     sheet({"hero_1.png", "hero_2.png", "hero_3.png", "hero_4.png"}, "hero.png"));
        // "walk" has four known frames at 0.1 s and is mirrored on X only. "jump" names three
        // frames, but nowhere.png is in no sheet, so two remain.
        assets.write(
            "fx/hero.xml",
            description({"sheets/hero.plist"},
                        animation("walk", "0.1", {"hero_1.png", "hero_2.png", "hero_3.png", "hero_4.png"},
                                  "<flipX>true</flipX><flipY>false</flipY>") +
                            animation("jump", "0.25", {"hero_4.png", "nowhere.png", "hero_1.png"})));
    }
    void TearDown() override {
        // Covers the description files the tests load, whether or not this test used them, since
        // freeing a file that is not loaded does nothing. A test that loads a further file has to
        // add it here, or its animations stay in the packer for the next test.
        for (const char* file : {"fx/hero.xml", "fx/npc/walk.xml", "fx/other.xml", "fx/bad.xml"})
            packer().freeAnimations(file);
        // Only what these tests loaded goes: emptying the engine's caches would leave the packer
        // believing in the files later screens loaded before, and their figures would be gone.
        EngineTest::TearDown();
    }
    static AnimatePacker& packer() { return *Singleton<AnimatePacker>::getInstance(); }
    static engine::SpriteFrame* sheetFrame(const char* name) {
        return engine::SpriteFrameCache::instance().spriteFrameByName(name);
    }
    // Which of `frames` the sprite shows, counted from 1; 0 for none of them.
    static int shown(engine::Sprite* sprite, const std::vector<engine::RefPtr<engine::SpriteFrame>>& frames) {
        // The count starts at 1 so that 0 is left to mean that no frame matched.
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i].get())) return static_cast<int>(i) + 1;
        return 0;
    }
    // Must be called while the sheet is loaded, as the frames come from the cache. The references
    // then keep them alive after the sheet has been freed.
    std::vector<engine::RefPtr<engine::SpriteFrame>> heroFrames() {
        return {sheetFrame("hero_1.png"), sheetFrame("hero_2.png"), sheetFrame("hero_3.png"),
                sheetFrame("hero_4.png")};
    }
    // Frames shown by a sprite added now, sampled in the middle of each 0.1 s.
    std::vector<int> play(engine::Sprite* sprite, int samples) {
        auto frames = heroFrames();
        scene->addChild(sprite);
        auto& director = engine::Director::instance();
        director.mainLoop(0.05f);  // the action's first step starts its clock
        // This brings the animation's clock to 0.05 s. The later samples fall at 0.15, 0.25 and so
        // on, half a frame away from each change, so rounding of the time steps cannot tip a
        // sample into the neighbouring frame.
        director.mainLoop(0.05f);
        // The first sample is taken before the loop and counts towards samples: four samples end
        // at 0.35 s, before a walk of 0.4 s is over.
        std::vector<int> seen{shown(sprite, frames)};
        for (int i = 1; i < samples; ++i) {
            director.mainLoop(0.1f);
            seen.push_back(shown(sprite, frames));
        }
        return seen;
    }

    TempAssets assets;
};

TEST_F(Animations, AFileBringsItsSheetsFramesDelaysAndMirroring) {
    packer().loadAnimations("fx/hero.xml");
    EXPECT_TRUE(engine::SpriteFrameCache::instance().isSheetLoaded("fx/sheets/hero.plist"))
        << "the sheet is found beside the description file";
    const AnimatePacker::Animate* walk = packer().getAnimation("walk");
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->m_delay, 0.1f);
    EXPECT_TRUE(walk->m_flipX);
    EXPECT_FALSE(walk->m_flipY);
    engine::Animation* cached = engine::AnimationCache::instance().animationByName("walk");
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->frames().size(), 4u);
    // Four frames of 0.1 s each.
    EXPECT_FLOAT_EQ(packer().getAnimate("walk")->duration(), 0.4f);

    // A frame that no sheet holds is left out.
    engine::Animation* jump = engine::AnimationCache::instance().animationByName("jump");
    ASSERT_TRUE(jump);
    ASSERT_EQ(jump->frames().size(), 2u);
    // The remaining frames keep the order of the file, which starts with the sheet's last frame.
    EXPECT_EQ(jump->frames()[0].get(), sheetFrame("hero_4.png"));
    // Two frames of 0.25 s: the frame left out takes no time either.
    EXPECT_FLOAT_EQ(packer().getAnimate("jump")->duration(), 0.5f);

    // The plain sprite already shows the first frame and the described mirroring, but runs no
    // action until it is given one.
    engine::Sprite* sprite = packer().getAnimateSprite("walk");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->isFrameDisplayed(sheetFrame("hero_1.png")));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    EXPECT_EQ(sprite->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);

    // A name the packer does not know gives null from each of these five calls, so callers can
    // test the result.
    for (const char* name : {"run", ""}) {
        EXPECT_FALSE(packer().getAnimate(name));
        EXPECT_FALSE(packer().getSequence(name));
        EXPECT_FALSE(packer().getAnimateSprite(name));
        EXPECT_FALSE(packer().getAnimateSpriteLoop(name, true));
        EXPECT_FALSE(packer().getAnimateSpriteEx(name));
    }
    // An animation that reached the cache some other way is not the packer's.
    engine::AnimationCache::instance().addAnimation(engine::Animation::create(), "foreign");
    EXPECT_FALSE(packer().getAnimate("foreign"));
    // Added by hand, so it is removed by hand: the cache is shared with later tests and the packer
    // does not count this animation as its own.
    engine::AnimationCache::instance().removeAnimationByName("foreign");
}

TEST_F(Animations, TheSequenceMirrorsAsDescribedThenPlays) {
    packer().loadAnimations("fx/hero.xml");
    auto* sprite = engine::Sprite::create();
    // Starts out mirrored on Y, which the description turns off. This shows that the sequence also
    // clears mirroring and does not merely add it.
    sprite->setFlipY(true);
    sprite->runAction(packer().getSequence("walk"));
    EXPECT_EQ(play(sprite, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
}

TEST_F(Animations, LoopsRepeatForwardsOrPingPong) {
    packer().loadAnimations("fx/hero.xml");
    // Ten samples of a four-frame loop: two full rounds and the first two frames of a third.
    EXPECT_EQ(play(packer().getAnimateSpriteLoop("walk", false), 10),
              (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
    // Ping-pong plays all four frames forwards and then all four backwards, so frames 4 and 1 show
    // twice in a row at the turns. One round is eight samples; 18 cover two rounds and two more.
    EXPECT_EQ(play(packer().getAnimateSpriteLoop("walk", true), 18),
              (std::vector<int>{1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4, 4, 3, 2, 1, 1, 2}));
}

TEST_F(Animations, PlayedOnceThenWhatFollows) {
    packer().loadAnimations("fx/hero.xml");
    int calls = 0;
    engine::Sprite* sprite = packer().getAnimateSpriteEx("walk", engine::CallFunc::create([&] { ++calls; }));
    EXPECT_EQ(play(sprite, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(calls, 0);
    // Moves the clock from 0.35 s to 0.45 s, past the end at 0.4 s, so the follow-up runs in this
    // step and nothing is left running.
    engine::Director::instance().mainLoop(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);

    std::vector<int> order;
    // n is captured by value because the callback runs after step has returned; order is shared by
    // all the callbacks.
    auto step = [&](int n) { return engine::CallFunc::create([&order, n] { order.push_back(n); }); };
    std::vector<std::string> notices;
    // The observer writes into a local vector, so it has to be taken off again before the test
    // ends.
    engine::setLogObserver([&](std::string_view line) {
        if (line.starts_with("Assert error")) notices.emplace_back(line);
    });
    scene->runAction(packer().createSequence(step(1), step(2), step(3)));
    EXPECT_TRUE(notices.empty());
    scene->runAction(packer().createSequence({step(4)}));  // too short: a notice, still run
    // An empty list gives no action and logs the same notice as the list of one, hence two notices
    // below.
    EXPECT_FALSE(packer().createSequence({}));
    engine::setLogObserver(nullptr);
    // Compared as a whole, path and line number included, so this text is fixed and does not
    // follow the source it names.
    const std::string notice =
        "Assert error: jni/../../Classes/base/AnimatePacker function:createSequence line:338";
    EXPECT_EQ(notices, (std::vector<std::string>{notice, notice}));
    frame();
    frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Animations, FreeingTakesAwayWhatTheFileBroughtButNotWhatRuns) {
    packer().loadAnimations("fx/hero.xml");
    // Loading a file twice is not counted: the single freeAnimations below unloads it.
    packer().loadAnimations("fx/hero.xml");
    // Taken before freeing, because the cache can no longer supply these frames afterwards.
    auto frames = heroFrames();
    engine::Sprite* running = packer().getAnimateSpriteLoop("walk", false);

    packer().freeAnimations("fx/hero.xml");
    EXPECT_FALSE(packer().isLoaded("fx/hero.xml"));
    EXPECT_FALSE(engine::AnimationCache::instance().animationByName("walk"));
    EXPECT_FALSE(engine::AnimationCache::instance().animationByName("jump"));
    EXPECT_FALSE(packer().getAnimation("walk"));
    EXPECT_FALSE(engine::SpriteFrameCache::instance().isSheetLoaded("fx/sheets/hero.plist"));
    EXPECT_FALSE(engine::SpriteFrameCache::instance().hasSpriteFrame("hero_2.png"));
    packer().freeAnimations("fx/hero.xml");  // not loaded: nothing

    // The sprite made before keeps playing the frames it holds.
    scene->addChild(running);
    // Steps the clock by hand as play does, since play would look the frames up in the cache. The
    // last step reaches 0.15 s, inside the second frame.
    auto& director = engine::Director::instance();
    director.mainLoop(0.05f);
    director.mainLoop(0.05f);
    director.mainLoop(0.1f);
    EXPECT_EQ(shown(running, frames), 2);

    packer().loadAnimations("fx/hero.xml");
    EXPECT_TRUE(packer().getAnimate("walk")) << "loaded again after freeing";
}

TEST_F(Animations, LoadingAgainAfterFreeingKeepsNothingOfTheEarlierLoad) {
    // Once round first: the sheet's picture stays in the texture cache.
    packer().loadAnimations("fx/hero.xml");
    packer().freeAnimations("fx/hero.xml");
    engine::Director::instance().mainLoop(0.01f);
    // Counted right after a main loop step, like the counts in the rounds below, so that all of
    // them are taken at the same point of a frame.
    int objects = engine::Ref::liveObjects();
    // The count has to match exactly after each round, so even one object kept per load shows up.
    for (int round = 0; round < 3; ++round) {
        packer().loadAnimations("fx/hero.xml");
        engine::Sprite* running = packer().getAnimateSpriteLoop("walk", false);
        scene->addChild(running);
        // One step with the sprite on stage, so that a running action is covered too and not only
        // the loading.
        engine::Director::instance().mainLoop(0.05f);
        running->removeFromParent(true);
        packer().freeAnimations("fx/hero.xml");
        engine::Director::instance().mainLoop(0.01f);
        EXPECT_EQ(engine::Ref::liveObjects(), objects) << "round " << round;
    }
}

TEST_F(Animations, FilesShareSheetsAndNamesWithoutTakingThemFromEachOther) {
    // A second file names the same sheet through a sibling folder, and takes over "walk".
    assets.write("fx/npc/walk.xml", description({"../sheets/hero.plist"},
                                                animation("walk", "0.2", {"hero_3.png", "hero_4.png"})));
    packer().loadAnimations("fx/hero.xml");
    // From fx/npc, "../sheets/hero.plist" leads to the sheet that hero.xml calls
    // "sheets/hero.plist", and both have to count as one. The load order matters: the later file
    // gets the name "walk".
    packer().loadAnimations("fx/npc/walk.xml");
    EXPECT_FLOAT_EQ(packer().getAnimate("walk")->duration(), 0.4f);
    // The duration alone proves nothing here, since 2 frames of 0.2 s last as long as 4 of 0.1 s.
    // The delay tells the two walks apart.
    EXPECT_FLOAT_EQ(packer().getAnimation("walk")->m_delay, 0.2f);

    // The file freed first no longer owns "walk", so only "jump" goes with it.
    packer().freeAnimations("fx/hero.xml");
    EXPECT_TRUE(packer().getAnimate("walk")) << "the later file's walk stays";
    EXPECT_FALSE(packer().getAnimate("jump"));
    EXPECT_TRUE(engine::SpriteFrameCache::instance().isSheetLoaded("fx/sheets/hero.plist"))
        << "the other file still names the sheet";

    // With the last file that names it gone, the sheet goes too.
    packer().freeAnimations("fx/npc/walk.xml");
    EXPECT_FALSE(packer().getAnimate("walk"));
    EXPECT_FALSE(engine::SpriteFrameCache::instance().isSheetLoaded("fx/sheets/hero.plist"));
}

TEST_F(Animations, AFileThatCannotBeReadIsNotTriedAgainUntilFreed) {
    // The text breaks off inside the animation, after a valid sheet and a name. Neither may be
    // kept from the part that could be read.
    assets.write("fx/bad.xml", "<animations><plist>sheets/hero.plist</plist><animation><name>walk</name>");
    packer().loadAnimations("fx/bad.xml");
    EXPECT_TRUE(packer().isLoaded("fx/bad.xml"));
    EXPECT_FALSE(packer().getAnimate("walk"));
    EXPECT_FALSE(engine::SpriteFrameCache::instance().isSheetLoaded("fx/sheets/hero.plist"));

    // The file on disk is now sound, but the failed attempt still counts as loaded, so the next
    // load does nothing until the file has been freed.
    assets.write("fx/bad.xml", description({"sheets/hero.plist"}, animation("walk", "0.1", {"hero_1.png"})));
    packer().loadAnimations("fx/bad.xml");
    EXPECT_FALSE(packer().getAnimate("walk"));
    packer().freeAnimations("fx/bad.xml");
    packer().loadAnimations("fx/bad.xml");
    EXPECT_TRUE(packer().getAnimate("walk"));

    // Text read in pieces is taken whole: a delay of 0.15, a frame name of one piece.
    assets.write("fx/other.xml",
                 description({"sheet&#115;/hero.plist"}, animation("split", "0.1&#53;", {"hero&#95;2.png"})));
    // The character references stand for "s", "5" and "_" and can split the text around them.
    // Keeping just one piece of the delay would give 0.1 or 5 instead of 0.15.
    packer().loadAnimations("fx/other.xml");
    ASSERT_TRUE(packer().getAnimation("split"));
    EXPECT_FLOAT_EQ(packer().getAnimation("split")->m_delay, 0.15f);
    EXPECT_EQ(packer().getAnimation("split")->m_frameNames, (std::vector<std::string>{"hero_2.png"}));
}

}  // namespace
