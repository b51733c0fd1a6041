// Every reader of a record or of a message body that a header declares, by name, so that one
// fuzzer reaches them all by its first byte. `texts` also builds each record's tooltip texts (and
// the comparison of an item with another), which is where a record's numbers turn into loops and
// strings. tests/game/source checks that a reader added to a header gets a row here.
#pragma once

#include <string_view>
#include <vector>

class InputMessage;

namespace fuzz {

struct Reader {
    std::string_view name;
    void (*read)(InputMessage& message, bool texts);
};

const std::vector<Reader>& readers();

}  // namespace fuzz
