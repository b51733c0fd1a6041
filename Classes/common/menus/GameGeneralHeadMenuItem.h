// A general's or player's portrait as a menu item, carrying that id; selected, it wears the
// selection frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/widgets/MenuItem.h"

class GameGeneralHeadMenuItem : public engine::MenuItem {
public:
    static constexpr int kSelectionTag = 99999;

    // Without a callback the item is disabled: a portrait that only shows.
    bool initWithTarget(int64_t id, engine::Sprite* portrait, engine::Ref* target, Callback callback);
    bool init(int64_t id, engine::Sprite* portrait, engine::Ref* target, Callback callback) {
        return initWithTarget(id, portrait, target, std::move(callback));
    }
    using engine::MenuItem::init;
    static GameGeneralHeadMenuItem* create(int64_t id, engine::Sprite* portrait,
                                           engine::Ref* target = nullptr, Callback callback = {});
    // The picture "head/<name>.png", or the empty portrait for an empty name.
    static GameGeneralHeadMenuItem* create(int64_t id, std::string_view headName,
                                           engine::Ref* target = nullptr, Callback callback = {});
    template <class T, class Sender>
    static GameGeneralHeadMenuItem* create(int64_t id, engine::Sprite* portrait, T* target,
                                           void (T::*selector)(Sender*)) {
        return create(id, portrait, target, selector ? bind(target, selector) : Callback());
    }
    template <class T, class Sender>
    static GameGeneralHeadMenuItem* create(int64_t id, std::string_view headName, T* target,
                                           void (T::*selector)(Sender*)) {
        return create(id, headName, target, selector ? bind(target, selector) : Callback());
    }

    int64_t getId() const { return m_id; }
    engine::Sprite* portrait() const { return m_portrait.get(); }

    void selected() override;
    void unselected() override;

private:
    int64_t m_id = 0;
    engine::RefPtr<engine::Sprite> m_portrait;
};
