// One emoticon of the chat picker. While the finger is on it, an enlarged copy shows beside the
// picker so the player sees what a small picture is before choosing it.
#pragma once

#include <cstdint>

#include "engine/widgets/MenuItem.h"

class GameMenuItemEmoticon : public engine::MenuItemImage {
public:
    static constexpr int kPreviewTag = 100001;

    bool initEmoticon(int32_t number, engine::Ref* target, Callback callback);
    bool init(int32_t number, engine::Ref* target, Callback callback) {
        return initEmoticon(number, target, std::move(callback));
    }
    using engine::MenuItemImage::init;
    static GameMenuItemEmoticon* create(int32_t number, engine::Ref* target = nullptr,
                                        Callback callback = {}) {
        return engine::create<GameMenuItemEmoticon>(number, target, std::move(callback));
    }
    template <class T, class Sender>
    static GameMenuItemEmoticon* create(int32_t number, T* target, void (T::*selector)(Sender*)) {
        return create(number, target, bind(target, selector));
    }

    int32_t getNumber() const { return m_number; }

    void selected() override;
    void unselected() override;

private:
    // Where the preview goes: the parent of the item's menu.
    engine::Node* previewHost() const;

    int32_t m_number = 0;
};
