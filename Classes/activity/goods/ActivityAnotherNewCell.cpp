/*
 * Keeps a weak reference to the last cell created, through which a kAnotherNewPage page reaches it
 * to reload after a claim.
 */
#include "activity/goods/ActivityAnotherNewCell.h"

namespace {
engine::WeakRef<ActivityAnotherNewCell> s_instance;
}  // namespace

ActivityAnotherNewCell* ActivityAnotherNewCell::create(int activityId, engine::Size size) {
    auto* cell = engine::create<ActivityAnotherNewCell>(activityId, size);
    if (cell) s_instance = cell;
    return cell;
}

ActivityAnotherNewCell* ActivityAnotherNewCell::getInstance() {
    return s_instance.get();
}
