#include "common/util/LabelStroke.h"

#include <cmath>
#include <numbers>

namespace {
constexpr int kCopies = 12;
constexpr float kWidthOfFontSize = 0.06f;

// What drawing the outline changes on the label, put back afterwards.
struct SavedLook {
    explicit SavedLook(engine::Label* shown)
        : label(shown),
          anchor(shown->anchorPoint()),
          position(shown->position()),
          color(shown->color()),
          scaleX(shown->scaleX()),
          scaleY(shown->scaleY()),
          rotation(shown->rotation()) {}
    ~SavedLook() {
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        label->setColor(color);
        label->setScaleX(scaleX);
        label->setScaleY(scaleY);
        label->setRotation(rotation);
    }
    SavedLook(const SavedLook&) = delete;
    SavedLook& operator=(const SavedLook&) = delete;

    engine::Label* label;
    engine::Vec2 anchor, position;
    engine::Color3B color;
    float scaleX, scaleY, rotation;
};
}  // namespace

engine::RenderTexture* setLabelStroke(engine::Label* label, engine::Color3B color, float width) {
    if (!label) return nullptr;
    // An old outline would be drawn into the new one.
    label->removeChildByTag(kLabelStrokeTag);
    width = std::isfinite(width) ? std::max(width, 0.f) : 0.f;
    engine::Size size = label->contentSize();
    auto* target = engine::RenderTexture::create(static_cast<int>(std::ceil(size.width + 2 * width)),
                                                 static_cast<int>(std::ceil(size.height + 2 * width)));
    if (!target) return nullptr;
    {
        SavedLook saved(label);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setColor(color);
        label->setScale(1);
        label->setRotation(0);
        target->beginWithClear(0, 0, 0, 0);
        for (int i = 0; i < kCopies; ++i) {
            float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kCopies;
            label->setPosition(size.width / 2 + width + std::sin(angle) * width,
                               size.height / 2 + width + std::cos(angle) * width);
            target->render(label);
        }
        target->end();
    }
    // Drawn once and then only shown: from the shared pages it batches with the names and
    // pictures around it instead of taking a draw call of its own.
    target->keepAsPicture();
    target->setPosition(size.width / 2, size.height / 2);
    label->addChild(target, -1, kLabelStrokeTag);
    return target;
}

engine::RenderTexture* setLabelStroke(engine::Label* label, engine::Color3B color) {
    if (!label) return nullptr;
    return setLabelStroke(label, color, label->fontSize() * kWidthOfFontSize);
}
