/*
 * Turns the pavilion's server messages into page and offer records, and looks retainers up by id.
 * Each read takes the next value from the message, so the statements must keep the order of the
 * fields.
 */
#include "general/pavilion/PavilionMessages.h"

#include <algorithm>

#include "base/CountedList.h"

void readPavilionPage(PavilionPage& page, InputMessage* message) {
    // Starts from a blank record, so nothing of the previous page remains.
    page = PavilionPage{};
    page.totalPages = message->getInt32();
    page.currentPage = message->getInt32();
    page.count = message->getInt32();
    page.limit = message->getInt32();
    page.hint = message->getUTF8String();
    readCountedList(page.generals, message, readGeneralDto);
}

void readElitePage(ElitePage& elite, InputMessage* message) {
    elite = ElitePage{};
    elite.openSlots = message->getInt32();
    elite.openCost = message->getInt32();
    message->getInt32();  // not used
    PavilionPage& page = elite.page;
    // Page numbers are raised to at least 1: a total of 0 becomes 1.
    page.totalPages = std::max(1, message->getInt32());
    page.currentPage = std::max(1, message->getInt32());
    page.count = message->getInt32();
    page.limit = message->getInt32();
    page.hint = message->getUTF8String();
    readCountedList(page.generals, message, readGeneralDto);
}

void readRecruitOffer(RecruitOffer& offer, InputMessage* message) {
    offer = RecruitOffer{};
    // Values without a use must still be read, or the later fields would take the wrong ones.
    message->getInt32();  // not used
    offer.platinumCost = message->getInt32();
    offer.supremeCost = message->getInt32();
    offer.openSlots = message->getInt32();
    offer.openCost = message->getInt32();
    message->getInt32();  // not used
    offer.freeRefreshMillis = message->getInt64();
    for (int i = 0; i < 4; ++i) message->getInt32();  // not used
    offer.count = message->getInt32();
    offer.limit = message->getInt32();
    offer.hint = message->getUTF8String();
    readCountedList(offer.generals, message, readGeneralDto);
}

const GeneralDto* findRetainer(const std::vector<GeneralDto>& list, long long id) {
    auto found =
        std::find_if(list.begin(), list.end(), [id](const GeneralDto& g) { return g.m_generalId == id; });
    // Points into the caller's list, so it holds only until that list is changed or replaced; with
    // equal ids the first one wins.
    return found == list.end() ? nullptr : &*found;
}
