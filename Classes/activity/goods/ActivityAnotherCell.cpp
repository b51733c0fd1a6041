/*
 * Remembers the newest cell in a weak reference, which keeps nothing alive, so that goods pages
 * can find their owner.
 */
#include "activity/goods/ActivityAnotherCell.h"

namespace {
engine::WeakRef<ActivityAnotherCell> s_instance;
}  // namespace

ActivityAnotherCell* ActivityAnotherCell::create(int activityId, engine::Size size) {
    auto* cell = engine::create<ActivityAnotherCell>(activityId, size);
    if (cell) s_instance = cell;
    return cell;
}

ActivityAnotherCell* ActivityAnotherCell::getInstance() {
    return s_instance.get();
}
