// A list row as a menu item: a rectangle of one colour carrying an id. The last row selected in
// its menu keeps the highlight after the finger lifts, until another row of that menu is chosen.
#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

class GameListItemLayer : public engine::MenuItem {
public:
    static constexpr int kHighlightTag = 99999;

    bool initWithTarget(int64_t id, engine::Color4B color, engine::Size size, engine::Ref* target,
                        Callback callback);
    bool init(int64_t id, engine::Color4B color, engine::Size size, engine::Ref* target, Callback callback) {
        return initWithTarget(id, color, size, target, std::move(callback));
    }
    using engine::MenuItem::init;
    static GameListItemLayer* create(int64_t id, engine::Color4B color, engine::Size size,
                                     engine::Ref* target = nullptr, Callback callback = {}) {
        return engine::create<GameListItemLayer>(id, color, size, target, std::move(callback));
    }
    template <class T, class Sender>
    static GameListItemLayer* create(int64_t id, engine::Color4B color, engine::Size size, T* target,
                                     void (T::*selector)(Sender*)) {
        return create(id, color, size, target, selector ? bind(target, selector) : Callback());
    }

    int64_t getId() const { return m_id; }
    engine::LayerColor* background() const { return m_background.get(); }
    bool hasHighlight() const { return getChildByTag(kHighlightTag) != nullptr; }

    void selected() override;

private:
    int64_t m_id = 0;
    engine::RefPtr<engine::LayerColor> m_background;
};
