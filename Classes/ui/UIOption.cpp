/*
 * Stores the value and sets the shared menu font before the base init creates the text item.
 */
#include "ui/UIOption.h"

bool UIOption::initOption(std::string_view value, std::string_view text, std::string_view fontName,
                          float fontSize) {
    m_value = value;
    engine::MenuItemFont::setFontName(fontName);
    engine::MenuItemFont::setFontSize(fontSize);
    return engine::MenuItemFont::init(text, nullptr, Callback());
}
