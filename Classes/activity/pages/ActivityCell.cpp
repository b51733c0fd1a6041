#include "activity/pages/ActivityCell.h"

// TODO(ActivityCell): the page's content (request 681002 and its drawing) is not built yet; the page
// only fills the centre's page area for its event.
ActivityCell* ActivityCell::create(int activityId, engine::Size size) {
    return engine::create<ActivityCell>(activityId, size);
}
