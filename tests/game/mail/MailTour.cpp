// The mail window in the tour: the inbox from the main screen's mail entry, a mail read, a
// letter being written.
#include "common/GameLayerManager.h"
#include "social/mail/GameMailLayer.h"
#include "social/mail/GameMailListLayer.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

GameMailLayer* openMail(GameTest& t, const char* recipient) {
    GameMailLayer* window = GameMailLayer::create(recipient);
    GameLayerManager::addLayer(window, false);
    t.advance(0.6);
    return window;
}

const TourRow inbox{{"mail inbox", [](GameTest& t) { openMail(t, nullptr); }, {}}};
const TourRow reading{{"mail reading",
                       [](GameTest& t) {
                           GameMailLayer* window = openMail(t, nullptr);
                           GameMailListItem* row = window->inbox() ? window->inbox()->rowItem(1) : nullptr;
                           if (row && row->isEnabled()) window->menuMailItemCilckCallback(row->mailId);
                           t.advance(0.6);
                       },
                       {}}};
const TourRow writing{{"mail writing", [](GameTest& t) { openMail(t, "赵灵儿"); }, {}}};

}  // namespace
}  // namespace game::test
