/*
 * Reads the arena's replies into plain records, turns stages and head names into what is shown,
 * and appends labels to a scrolling report list. The readers take one field after another from the
 * message, so their order is part of the protocol. The report list keeps no state of its own:
 * label positions and the container's height carry it from one call to the next.
 */
#include "battle/arena/ArenaMessages.h"

#include "base/CountedList.h"
#include "engine/widgets/ScrollView.h"

// Reads in the order of the message, which is not the order of the struct's fields: the power
// comes after both strings.
void readArenaInfoDto(ArenaInfoDto& info, InputMessage* message) {
    info.playerId = message->getInt64();
    info.name = message->getUTF8String();
    info.headImage = message->getUTF8String();
    info.power = message->getInt64();
    info.rank = message->getInt32();
}

void readArenaState(ArenaState& state, InputMessage* message) {
    // Clears what an earlier reply left when the caller reuses a record.
    state = ArenaState{};
    state.challengesLeft = message->getInt32();
    // Must still be read, or each later field would be taken from the wrong place.
    message->getInt64();  // not used
    state.coolDownMillis = message->getInt64();
    state.canChallenge = message->getbool();
    state.streak = message->getInt32();
    state.rank = message->getInt32();
    state.rankReward = message->getInt32();
    state.seasonClaimable = message->getbool();
    state.seasonRank = message->getInt32();
    state.seasonReward = message->getInt32();
    state.streakClaimable = message->getbool();
    state.streakStage = message->getInt32();
    state.energyCost = message->getInt32();
    readCountedList(state.opponents, message, readArenaInfoDto);
}

const char* streakCaption(int stage) {
    switch (stage) {
        case 1:
            return "3连胜";
        case 2:
            return "7连胜";
        case 3:
            return "10连胜";
        default:
            return nullptr;
    }
}

std::string getLargerImageFromLittlerImage(const std::string& headImage) {
    if (headImage == "shangguanlan") return "role_1";
    if (headImage == "xiaoxunyao") return "role_2";
    if (headImage == "xixueqi") return "role_3";
    if (headImage == "moxuanhan") return "role_0";
    // Other names pass through unchanged, so the caller can build a picture path from the result
    // either way.
    return headImage;
}

namespace reportlist {

namespace {
constexpr float kGap = 6;
constexpr float kSlide = 1.0f;
}  // namespace

void add(engine::ScrollView* view, engine::Node* label) {
    if (!view || !label) return;
    engine::Node* container = view->container();
    if (!container) return;
    float step = label->contentSize().height + kGap;
    // Older labels move up before the new one is added, so the space at the bottom is free for it.
    for (auto& child : container->children()) {
        child->setPosition(child->position().x, child->position().y + step);
    }
    label->setIgnoreAnchorPointForPosition(false);
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    container->addChild(label);
    // The container's height is the sum of all steps so far: a label 30 high adds 36.
    engine::Size size = container->contentSize();
    size.height += step;
    view->setContentSize({view->viewSize().width, size.height});
    float viewHeight = view->viewSize().height;
    // With a view 190 high and 36 of content, the offset is 154, and nothing slides.
    if (size.height < viewHeight) {
        // Still shorter than the view: the content starts at the view's top.
        view->setContentOffset({0, viewHeight - size.height});
        return;
    }
    // One step too low, then up to the bottom of the content, so the newest report slides in.
    view->setContentOffset({0, -step});
    view->setContentOffsetInDuration({0, 0}, kSlide);
}

}  // namespace reportlist
