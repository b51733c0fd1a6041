// The game's clock as screens read it, and durations shown as hours, minutes and seconds.
#pragma once

#include <string>
#include <string_view>

// `format` (a literal of the caller, such as "%02d:%02d:%02d") filled with hours, minutes and
// seconds of `seconds`; hours do not wrap at a day. A format that does not take three numbers
// gives an empty text.
std::string formatTimeToString(long long seconds, std::string_view format);
// Milliseconds since the epoch; replies that carry a time left are timed from this.
long long millisecondNow();
long long secondsNow();
