#include "activity/goods/ActivityAnotherCell.h"

// TODO(ActivityAnotherCell): the page's content (request 681002 and its drawing) is not built yet; the page
// only fills the centre's page area for its event.
ActivityAnotherCell* ActivityAnotherCell::create(int activityId, engine::Size size) {
    return engine::create<ActivityAnotherCell>(activityId, size);
}
