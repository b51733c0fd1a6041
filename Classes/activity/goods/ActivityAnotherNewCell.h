// Page kind 3 of the activity centre: an event's goods with one header value; a page's claim is
// confirmed with "领取成功".
#pragma once

#include "activity/goods/GoodsEventCell.h"

class ActivityAnotherNewCell : public GoodsEventCell {
public:
    static ActivityAnotherNewCell* create(int activityId, engine::Size size);
    // The cell while it lives, else null.
    static ActivityAnotherNewCell* getInstance();

    PageType pageType() const override { return kAnotherNewPage; }

protected:
    bool drawsSecondHeader() const override { return false; }
};
