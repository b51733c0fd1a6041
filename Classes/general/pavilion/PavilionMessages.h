// The pavilion's conversation with the server: message ids, the kinds of retainer tab, and the
// list replies as plain records, each with one reader.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/GeneralDto.h"

namespace msg {
constexpr int kPavilionWulinList = 550001;       // {page} -> PavilionPage
constexpr int kPavilionRecruit = 550002;         // {retainer id, source} -> empty
constexpr int kPavilionReputationList = 550004;  // {page} -> PavilionPage
constexpr int kPavilionEliteList = 550005;       // {page} -> ElitePage
constexpr int kPavilionOpenSlot = 550006;        // {1 elite, 2 recruit hall} -> empty
constexpr int kPavilionEliteRecruit = 550007;    // {retainer id, 3} -> empty
constexpr int kPavilionGiveUp = 550008;          // {retainer id} -> empty
constexpr int kRecruitHallOffer = 550011;        // {} -> RecruitOffer
constexpr int kRecruitHallRefresh = 550012;      // {refresh kind} -> empty
}  // namespace msg

// The pavilion's tabs, which are also the kinds of retainer card.
enum KGamePavilionType : int {
    kPavilionWulin = 0,
    kPavilionReputation = 1,
    kPavilionElite = 2,
    kPavilionRecruitHall = 3,
    kPavilionTabCount = 4,
};

namespace pavilion {
// Where a recruitment comes from, as the server tells the tabs apart.
constexpr int kSourceWulin = 1, kSourceReputation = 2, kSourceElite = 3, kSourceHall = 4;
// Which tab a slot is opened for.
constexpr int kOpenElite = 1, kOpenHall = 2;
// Cards a page shows.
constexpr int kPageCards = 6, kHallCards = 4;
}  // namespace pavilion

// One page of the martial-world or reputation tab.
struct PavilionPage {
    int totalPages = 0;
    int currentPage = 0;
    int count = 0;  // retainers owned, shown "count/limit"
    int limit = 0;
    std::string hint;
    std::vector<GeneralDto> generals;
};
void readPavilionPage(PavilionPage& page, InputMessage* message);

// The elite tab's list: its open slots before the page.
struct ElitePage {
    int openSlots = 0;
    int openCost = 0;  // gold for one more slot
    PavilionPage page;
};
// Pages below 1 are read as 1: the elite tab has no pager to show them.
void readElitePage(ElitePage& elite, InputMessage* message);

// The recruit hall's offer.
struct RecruitOffer {
    int platinumCost = 0;
    int supremeCost = 0;
    int openSlots = 0;
    int openCost = 0;
    long long freeRefreshMillis = 0;  // until the next free refresh, as of the reply; <= 0: free now
    int count = 0;
    int limit = 0;
    std::string hint;
    std::vector<GeneralDto> generals;
};
void readRecruitOffer(RecruitOffer& offer, InputMessage* message);

// The retainer of that id in the list, or null. Card ids are 32-bit and widened by sign.
const GeneralDto* findRetainer(const std::vector<GeneralDto>& list, long long id);
