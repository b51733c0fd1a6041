/*
 * Reads the sign-in status in the order its fields arrive and answers whether a given day was
 * signed.
 */
#include "activity/signin/SignInMessages.h"

#include <algorithm>

#include "base/CountedList.h"

// The list need not be sorted, and a day that is not in it, such as 0, counts as unsigned.
bool SignInStatus::isSigned(int day) const {
    return std::find(signedDays.begin(), signedDays.end(), day) != signedDays.end();
}

SignInStatus readSignInStatus(InputMessage* message) {
    SignInStatus s;
    readCountedList(s.signedDays, message, readInt32Value);
    s.today = message->getInt32();
    s.weeklyClaimable = message->getbool();
    s.weeklyClaimed = message->getbool();
    s.dailyIcons = message->getUTF8String();
    s.dailyCounts = message->getUTF8String();
    s.weeklyIcons = message->getUTF8String();
    s.weeklyCounts = message->getUTF8String();
    s.makeUpCost = message->getInt32();
    return s;
}
