// Page kind 2 of the activity centre: an event's goods with two header values; a page's request
// is confirmed with "操作成功".
#pragma once

#include "activity/goods/GoodsEventCell.h"

class ActivityAnotherCell : public GoodsEventCell {
public:
    static ActivityAnotherCell* create(int activityId, engine::Size size);
    // The cell while it lives, else null.
    static ActivityAnotherCell* getInstance();

    PageType pageType() const override { return kAnotherPage; }

protected:
    bool drawsSecondHeader() const override { return true; }
};
