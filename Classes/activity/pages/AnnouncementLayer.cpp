#include "activity/pages/AnnouncementLayer.h"

// TODO(AnnouncementLayer): the page's content (request 681002 and its drawing) is not built yet; the page
// only fills the centre's page area for its event.
AnnouncementLayer* AnnouncementLayer::create(int activityId, engine::Size size) {
    return engine::create<AnnouncementLayer>(activityId, size);
}
