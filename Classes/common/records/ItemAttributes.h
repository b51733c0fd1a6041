// Attribute entries that items carry in lists.
#pragma once

#include <string>

class InputMessage;

// An additional attribute: a value whose size is below 1 is a fraction, shown as a percentage.
struct AdditionAttributeDto {
    int m_type = 0;
    std::string m_name;
    float m_value = 0;
};

// A magic attribute; the meaning of the value depends on the type (see the tooltips).
struct MagicAttributeDto {
    int m_type = 0;
    float m_value = 0;
};

// A float from the wire cut to an integer for "%d" texts; NaN gives 0, huge values the nearest end.
int floatToInt(float value);

void readAdditionAttributeDto(AdditionAttributeDto& attribute, InputMessage* message);
void readMagicAttributeDto(MagicAttributeDto& attribute, InputMessage* message);
