// One entry of a drop-down box: a text item that carries a value for the screen to read.
//
// Making one also makes its font the default of every font item made afterwards; screens that
// build their menus right after their options rely on that.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/MenuItem.h"

class UIOption : public engine::MenuItemFont {
public:
    static UIOption* create(std::string_view value, std::string_view text, std::string_view fontName,
                            float fontSize) {
        return engine::create<UIOption>(value, text, fontName, fontSize);
    }

    using engine::MenuItemFont::init;
    bool init(std::string_view value, std::string_view text, std::string_view fontName, float fontSize) {
        return initOption(value, text, fontName, fontSize);
    }
    virtual bool initOption(std::string_view value, std::string_view text, std::string_view fontName,
                            float fontSize);

    const std::string& getValue() const { return m_value; }

private:
    std::string m_value;
};
