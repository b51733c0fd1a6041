// One ring of the liveness shop: its picture, name and price in points.
#pragma once

#include "common/records/ItemDtos.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

class RingCell : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 0;

    static RingCell* create(const GoodsDto* ring);

    GoodsDto& ring() { return m_ring; }
    // The background picture, against which touches are tested; null while off the stage.
    engine::Sprite* background() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    GoodsDto m_ring;
};
