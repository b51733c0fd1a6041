/*
 * Turns the server's replies into records by reading the fields one after another. The order and
 * width of the reads are the wire format, so a read that is moved, dropped or given another type
 * shifts everything after it. Nested lists are read by readCountedList, which applies the reader
 * of one element.
 */
#include "social/writebook/WritebookMessages.h"

#include <algorithm>

#include "base/CountedList.h"
#include "base/InputMessage.h"

void readMemberDto(MemberDto& member, InputMessage* m) {
    member.memberId = m->getInt64();
    member.memberName = m->getUTF8String();
    member.memberLevel = m->getInt32();
}

// Looks only at the members list, not at memberCount or leaderId; an empty list gives false.
bool BookTeamDto::hasMember(long long playerId) const {
    return std::any_of(members.begin(), members.end(),
                       [playerId](const MemberDto& member) { return member.memberId == playerId; });
}

void readBookTeamDto(BookTeamDto& team, InputMessage* m) {
    team.teamId = m->getInt64();
    team.teamName = m->getUTF8String();
    team.unshownInt1 = m->getInt32();
    team.teamLevel = m->getInt32();
    team.bookName = m->getUTF8String();
    team.memberCount = m->getInt32();
    team.memberMax = m->getInt32();
    team.unshownText = m->getUTF8String();
    team.joinCost = m->getInt32();
    // These values have to be read even if nobody uses them, since leaderId and the members
    // follow.
    for (int& value : team.unshownInts) value = m->getInt32();
    team.leaderId = m->getInt64();
    readCountedList(team.members, m, readMemberDto);
}

// The id is 64-bit here, whereas a society model's id is 32-bit.
void readBookWorkerDto(BookWorkerDto& worker, InputMessage* m) {
    worker.workerId = m->getInt64();
    worker.workerName = m->getUTF8String();
    worker.workerLevel = m->getInt32();
    worker.expPercent = m->getFloat();
    worker.successRate = m->getInt32();
    worker.critRate = m->getInt32();
}

void readBooksModelDto(BooksModelDto& model, InputMessage* m) {
    model.modelId = m->getInt32();
    model.modelName = m->getUTF8String();
    model.modelLevel = m->getInt32();
    model.description = m->getUTF8String();
    model.buildCost = m->getInt32();
    model.sellPrice = m->getInt32();
    model.successRate = m->getInt32();
    model.critRate = m->getInt32();
}

void readWritebookFigures(WritebookFigures& f, InputMessage* m) {
    f.kidLevel = m->getInt32();
    f.successRate = m->getInt32();
    f.critRate = m->getInt32();
    f.bookPrice = m->getInt32();
    f.unshownInt = m->getInt32();
    f.dailyWrites = m->getInt32();
    f.dailyWritesMax = m->getInt32();
    f.buyWritePrice = m->getInt32();
    // The one 64-bit value among the figures, between the 32-bit prices.
    f.createCooldown = m->getInt64();
    f.focusedCost = m->getInt32();
    f.crazyCost = m->getInt32();
    readCountedList(f.workers, m, readBookWorkerDto);
}
