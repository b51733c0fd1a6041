/*
 * Turns attribute entries from the wire into records and cuts their float values to integers for
 * display text.
 */
#include "common/records/ItemAttributes.h"

#include <cmath>
#include <limits>

#include "base/InputMessage.h"

int floatToInt(float value) {
    if (std::isnan(value)) return 0;
    // Converting a float outside the range of int is undefined, so both ends are caught before the
    // cast; the upper limit itself rounds to 2147483648.0f, hence ">=" and not ">".
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void readAdditionAttributeDto(AdditionAttributeDto& attribute, InputMessage* message) {
    attribute = {};
    attribute.m_type = message->getInt32();
    attribute.m_name = message->getUTF8String();
    attribute.m_value = message->getFloat();
}

void readMagicAttributeDto(MagicAttributeDto& attribute, InputMessage* message) {
    attribute = {};
    attribute.m_type = message->getInt32();
    attribute.m_value = message->getFloat();
}
