// Every record and message reader on fuzzed bodies: the first byte chooses the reader, the rest
// is the body. Built twice: `fuzz_readers` only reads, `fuzz_tooltips` also builds each record's
// tooltip texts from what was read.
#include <cstddef>
#include <cstdint>

#include "fuzz/readers/ReaderTable.h"
#include "fuzz/support/ByteReader.h"
#include "fuzz/support/FuzzRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const std::vector<fuzz::Reader>& readers = fuzz::readers();
    const fuzz::Reader& reader = readers[in.u8() % readers.size()];
    {
        engine::RefPtr<InputMessage> message = fuzz::messageOf(0, in.rest());
        reader.read(*message, WUXIA_FUZZ_TEXTS);
    }
    fuzz::endOfFrame();
    return 0;
}
