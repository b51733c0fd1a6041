/*
 * Runs the countdown under the online-reward entry and turns the entry to blinking once it is
 * over. The time left is kept apart from the label, so setInitTime can throw the label away and
 * build a new one at any time, both for new data and whenever the entry comes back on screen.
 * Every countdown ends in callfuncTimeLabel, called by the label or, with no time left, at once.
 */
#include "entry/reward/GameMenuOnlineReward.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "ui/UITimeLabel.h"

namespace {

constexpr engine::Color3B kYellow{255, 255, 0};

engine::Action* blinkForever() {
    using namespace engine;
    return RepeatForever::create(Sequence::create(FadeIn::create(GameMenuOnlineReward::kBlinkTime),
                                                  FadeOut::create(GameMenuOnlineReward::kBlinkTime)));
}

}  // namespace

GameMenuOnlineReward* GameMenuOnlineReward::create(const OnlineRewardDto& reward, long long seconds,
                                                   engine::Ref* target, Callback selector) {
    return engine::create<GameMenuOnlineReward>(reward, seconds, target, std::move(selector));
}

bool GameMenuOnlineReward::init(const OnlineRewardDto& reward, long long seconds, engine::Ref* target,
                                Callback selector) {
    if (!engine::MenuItemImage::init(kNormal, kSelected, {}, target, std::move(selector))) return false;
    initWithData(reward, seconds);
    return true;
}

void GameMenuOnlineReward::initWithData(const OnlineRewardDto& reward, long long seconds) {
    m_reward = reward;
    // The largest count of seconds that can be turned into milliseconds without overflow. Larger
    // values are cut to it, and negative ones count as 0, which makes the reward ready
    // immediately.
    constexpr long long kMostSeconds = std::numeric_limits<long long>::max() / 1000;
    m_timeLeft = TimeLeft::received(std::clamp(seconds, 0LL, kMostSeconds) * 1000);
    setInitTime();
}

void GameMenuOnlineReward::onEnter() {
    engine::MenuItemImage::onEnter();
    // The label is rebuilt from the time still left, so 60 seconds given 20 seconds ago go on from
    // 40.
    setInitTime();
}

UITimeLabel* GameMenuOnlineReward::timeLabel() const {
    return dynamic_cast<UITimeLabel*>(getChildByTag(kTimeLabelTag));
}

void GameMenuOnlineReward::setInitTime() {
    // Ends a blink left from an earlier countdown, which would otherwise run on beside the
    // fade-in.
    stopAllActions();
    runAction(engine::FadeIn::create(kBlinkTime));
    removeAllChildrenByTag(kTimeLabelTag);
    m_ready = false;
    long long seconds = m_timeLeft.secondsLeft();
    UITimeLabel* label = UITimeLabel::create(seconds, "");
    label->setFontSize(kTimeFontSize);
    label->setColor(kYellow);
    label->setPosition(contentSize().width / 2, -10);
    addChild(label, 1, kTimeLabelTag);
    // Told only once the label is in place, so that the end can make it blink.
    if (seconds > 0) {
        label->setTimeOverCallback(this, &GameMenuOnlineReward::callfuncTimeLabel);
    } else {
        callfuncTimeLabel();
    }
}

void GameMenuOnlineReward::callfuncTimeLabel() {
    m_ready = true;
    if (UITimeLabel* label = timeLabel()) {
        label->stopAllActions();
        label->runAction(blinkForever());
    }
    // With no time left the fade-in was started just before this, and it must give way to the
    // blink.
    stopAllActions();
    runAction(blinkForever());
}
