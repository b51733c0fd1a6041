/*
 * Fills a UserInfo from the state reply, reading the fields strictly in the order they arrive; the
 * held title and the next one share one layout.
 */
#include "entry/userinfo/UserInfoMessages.h"

namespace {

void readTitle(OfficialTitle& title, InputMessage* message) {
    title.name = message->getUTF8String();
    title.prestige = message->getInt32();
    title.salary = message->getInt32();
    title.attack = message->getInt32();
    title.defence = message->getInt32();
    title.dailyLoss = message->getInt32();
}

}  // namespace

void readUserInfo(UserInfo& info, InputMessage* message) {
    // Starts from defaults, so nothing of the previous state survives.
    info = UserInfo{};
    info.peaceCost = message->getInt32();
    info.vipLevel = message->getInt32();
    info.copper = message->getInt32();
    info.cultivation = message->getInt32();
    readTitle(info.current, message);
    readTitle(info.next, message);
    info.salaryCollected = message->getbool();
    info.canDonate = message->getbool();
    info.donateWait = TimeLeft::received(message->getInt64());
    info.donateCultivation = message->getInt32();
    info.donatePrestige = message->getInt32();
    // Read as 32 bits, unlike the 64-bit donation wait; the widths must match the message.
    info.protection = TimeLeft::received(message->getInt32());
}
