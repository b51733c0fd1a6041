#include "activity/goods/ActivityAnotherNewCell.h"

// TODO(ActivityAnotherNewCell): the page's content (request 681002 and its drawing) is not built yet; the
// page only fills the centre's page area for its event.
ActivityAnotherNewCell* ActivityAnotherNewCell::create(int activityId, engine::Size size) {
    return engine::create<ActivityAnotherNewCell>(activityId, size);
}
