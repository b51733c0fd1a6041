// The bar at the bottom of an experience map: the map's name and progress over a two-sided bar
// that fills outward from the middle, and up to three buttons to neighbouring forces' maps.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressTimer.h"
#include "world/experience/ExperienceMessages.h"

class GameExperiencControl : public engine::Layer {
public:
    static constexpr int kButtonTag = 9;
    static constexpr int kButtonPriority = -129;

    using Selector = std::function<void(engine::Ref*, int)>;
    static GameExperiencControl* create(Selector selector) {
        return engine::create<GameExperiencControl>(std::move(selector));
    }
    using engine::Layer::init;
    virtual bool init(Selector selector);

    void setInitData(std::string_view name, int percent);
    void setButtonData(const std::vector<PowerDto>& powers);

    engine::Label* label() const { return m_label; }
    float leftPercent() const;
    float rightPercent() const;

private:
    Selector m_selector;
    engine::Label* m_label = nullptr;  // children
    engine::ProgressTimer* m_left = nullptr;
    engine::ProgressTimer* m_right = nullptr;
};
