// The standard captioned menu button: the menu-button picture with a shadowed caption.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"

// Both createWithLabel() forms end in initWithLabel(), which engine::create reaches through the
// init() overload with the same arguments.
class GameMenuItemImage : public engine::MenuItemImage {
public:
    // Marks the upper caption; the shadow is added without a tag.
    static constexpr int kCaptionTag = 99;

    bool initWithLabel(std::string_view caption, engine::Ref* target, Callback callback);
    bool init(std::string_view caption, engine::Ref* target, Callback callback) {
        return initWithLabel(caption, target, std::move(callback));
    }
    using engine::MenuItemImage::init;
    static GameMenuItemImage* createWithLabel(std::string_view caption, engine::Ref* target = nullptr,
                                              Callback callback = {}) {
        return engine::create<GameMenuItemImage>(caption, target, std::move(callback));
    }
    // Chosen when a member function is passed: bind() turns target and selector into a callback
    // for the form above.
    template <class T, class Sender>
    static GameMenuItemImage* createWithLabel(std::string_view caption, T* target,
                                              void (T::*selector)(Sender*)) {
        return createWithLabel(caption, target, bind(target, selector));
    }

    // The caption's text; empty without a caption.
    std::string getLabelText() const;
    // The shadow is a separate label, so text set through this pointer does not reach it.
    engine::Label* caption() const { return m_caption.get(); }

private:
    // Null until initWithLabel() succeeds, which getLabelText() allows for.
    engine::RefPtr<engine::Label> m_caption;
};
