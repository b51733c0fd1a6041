/*
 * Copies text across JNI by way of UTF-16: one direction appends each code point as UTF-8, the
 * other repairs its UTF-8 input first, because the conversion to UTF-16 throws on malformed bytes.
 */
#include "engine/java/JniText.h"

#include <utf8.h>

#include <iterator>

namespace engine::jni {

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    if (length > 0) env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    std::string result;
    result.reserve(units.size());
    auto out = std::back_inserter(result);
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            // The extra increment skips the low half, which would otherwise be read again as an
            // unpaired one.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            unit = 0xFFFD;
        }
        utf8::append(unit, out);
    }
    return result;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u16string units = utf8::utf8to16(valid);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace engine::jni
