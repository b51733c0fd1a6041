// Message ids and records of book writing: the player's writing figures, the writing societies
// with their members, the book boys and the society models offered for founding.
#pragma once

#include <string>
#include <vector>

class InputMessage;

namespace msg {
constexpr int kWritebookFigures = 468000;      // {} -> the player's figures and book boys
constexpr int kWritebookTeams = 468001;        // {} -> the societies
constexpr int kWritebookBuyWrite = 468002;     // {} -> {writes today, new price}
constexpr int kWritebookModels = 468005;       // {} -> the society models
constexpr int kWritebookCreate = 468006;       // {int32 model} -> {}
constexpr int kWritebookJoin = 468007;         // {int64 society} -> {}
constexpr int kWritebookQuit = 468008;         // {int64 society} -> {}
constexpr int kWritebookDismiss = 468009;      // {int64 society} -> {}
constexpr int kWritebookWrite = 468010;        // {int64 society}; the answer is not read
constexpr int kWritebookRemove = 468011;       // {int64 society, int64 member} -> {}
constexpr int kWritebookMode = 468012;         // {int64 society, int32 mode}; the answer is not read
constexpr int kWritebookReincarnate = 468021;  // {int64 book boy} -> the book boys
constexpr int kWritebookTeamPush = 468998;     // one society changed
constexpr int kWritebookEndPush = 468999;      // {text}: the writing is over
}  // namespace msg

namespace writebook {
// The writing modes; the paid two earn more experience.
enum Mode : int { kNormal = 0, kFocused = 1, kCrazy = 2 };
constexpr int kModeCount = 3;
constexpr int kFocusedExpPercent = 150, kCrazyExpPercent = 200;
// The member panel shows this many members, however many a society has.
constexpr int kShownMembers = 3;
}  // namespace writebook

struct MemberDto {
    long long memberId = 0;
    std::string memberName;
    int memberLevel = 0;
};
void readMemberDto(MemberDto& member, InputMessage* message);

struct BookTeamDto {
    long long teamId = 0;
    std::string teamName;
    int unshownInt1 = 0;
    int teamLevel = 0;
    std::string bookName;
    int memberCount = 0;
    int memberMax = 0;
    std::string unshownText;
    int joinCost = 0;  // copper
    int unshownInts[3] = {};
    long long leaderId = 0;
    std::vector<MemberDto> members;

    bool hasMember(long long playerId) const;
};
void readBookTeamDto(BookTeamDto& team, InputMessage* message);

struct BookWorkerDto {
    long long workerId = 0;
    std::string workerName;
    int workerLevel = 0;
    float expPercent = 0;
    int successRate = 0;
    int critRate = 0;
};
void readBookWorkerDto(BookWorkerDto& worker, InputMessage* message);

struct BooksModelDto {
    int modelId = 0;
    std::string modelName;
    int modelLevel = 0;
    std::string description;
    int buildCost = 0;  // copper
    int sellPrice = 0;
    int successRate = 0;
    int critRate = 0;
};
void readBooksModelDto(BooksModelDto& model, InputMessage* message);

// The player's writing figures (468000).
struct WritebookFigures {
    int kidLevel = 0;
    int successRate = 0;
    int critRate = 0;
    int bookPrice = 0;
    int unshownInt = 0;
    int dailyWrites = 0;
    int dailyWritesMax = 0;
    int buyWritePrice = 0;
    long long createCooldown = 0;  // milliseconds left as of the reply
    int focusedCost = 0;
    int crazyCost = 0;
    std::vector<BookWorkerDto> workers;
};
void readWritebookFigures(WritebookFigures& figures, InputMessage* message);
