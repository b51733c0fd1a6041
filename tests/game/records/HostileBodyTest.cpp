// Cut-short, lying and random bodies into every record reader: no crash, no large allocation, no
// long loop, and the message is marked.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>

#include "RecordBodies.h"
#include "base/CountedList.h"
#include "common/records/CaravanRecords.h"
#include "common/records/EquipMagicDto.h"
#include "common/records/GeneralDto.h"
#include "common/records/ItemDtos.h"
#include "common/records/LegionRecords.h"
#include "common/records/PlayerDto.h"

namespace {

// One row of the reader table: a label for failure messages, a well-formed body that holds exactly
// one record, and the reader wrapped so that records of different types fit one list.
struct ReaderCase {
    const char* name;
    WireBody body;
    std::function<void(InputMessage*)> read;
};

// The reader is a template argument, so the lambda captures nothing. It builds a fresh record for
// each call, which keeps one body's values from reaching the next.
template <class Record, void (*Reader)(Record&, InputMessage*)>
std::function<void(InputMessage*)> into() {
    return [](InputMessage* message) {
        Record record;
        Reader(record, message);
    };
}

// A row added here is run by both the cutting test and the random test. Its body must end exactly
// where its reader stops, with no spare bytes, or the marker check and the cut check fail.
// GeneralDto appears twice because two readers fill it from different bodies.
std::vector<ReaderCase> readerCases() {
    return {
        {"StoreItemDto", storeItemBody(), into<StoreItemDto, readStoreItemDto>()},
        {"GoodsDto", goodsBody(), into<GoodsDto, readGoodsDto>()},
        {"EquipDto", equipBody(), into<EquipDto, readEquipDto>()},
        {"MerchandiseDto", merchandiseBody(), into<MerchandiseDto, readMerchandiseDto>()},
        {"ComposeItemDto", composeItemBody(), into<ComposeItemDto, readComposeItemDto>()},
        {"ComposeStoneDto", stoneBody(1, "x").i32(3), into<ComposeStoneDto, readComposeStoneDto>()},
        {"StoneDto", stoneBody(1, "x"), into<StoneDto, readStoneDto>()},
        {"EquipHoleDto", holeBody(1, {stoneBody(1, "x")}), into<EquipHoleDto, readEquipHoleDto>()},
        {"AdditionAttributeDto", additionBody(1, "a", 1),
         into<AdditionAttributeDto, readAdditionAttributeDto>()},
        {"InlayStoneDto", inlayStoneBody(), into<InlayStoneDto, readInlayStoneDto>()},
        {"EquipMagicDto", equipMagicBody(), into<EquipMagicDto, readEquipMagicDto>()},
        {"GeneralDto", generalBody(), into<GeneralDto, readGeneralDto>()},
        {"SimpleGeneralDto", WireBody().i64(1).str("a").str("b").str("c"),
         into<GeneralDto, readSimpleGeneralDto>()},
        {"SGGeneralDto", sgGeneralBody(), into<SGGeneralDto, readSGGeneralDto>()},
        {"PlayerDto", playerBody(), into<PlayerDto, readPlayerDto>()},
        {"SimplePropDto", propBody(), into<SimplePropDto, readSimplePropDto>()},
        {"CaravanItemDto", caravanItemBody(), into<CaravanItemDto, readCaravanItemDto>()},
        {"CaravanNpcDto", caravanNpcBody(), into<CaravanNpcDto, readCaravanNpcDto>()},
        {"LegionDto", legionBody(), into<LegionDto, readLegionDto>()},
        {"LegionMemberDto", legionMemberBody(), into<LegionMemberDto, readLegionMemberDto>()},
        {"LegionTechDto", legionTechBody(), into<LegionTechDto, readLegionTechDto>()},
    };
}

TEST(HostileBodies, EveryReaderTakesExactlyItsRecordAndNoticesAnyCut) {
    for (const ReaderCase& c : readerCases()) {
        // The marker stands right behind the record. A reader that takes too few or too many bytes
        // would read something else in its place.
        MessagePtr whole = WireBody().body(c.body).i32(0x5EED).message();
        c.read(whole.get());
        EXPECT_EQ(whole->getInt32(), 0x5EED) << c.name;
        EXPECT_FALSE(whole->overrun()) << c.name;
        // The cuts run from an empty body to one byte short of the whole, so even a record that
        // lacks only its last byte has to mark the message.
        for (std::size_t length = 0; length < c.body.bytes().size(); ++length) {
            MessagePtr cut = c.body.message(length);
            c.read(cut.get());
            EXPECT_TRUE(cut->overrun()) << c.name << " cut at " << length;
        }
    }
}

TEST(HostileBodies, CutShortRecordKeepsWhatArrivedAndZeroesTheRest) {
    StoreItemDto item;
    // The old name is there to show that the reader overwrites a member whose bytes never came,
    // and doesn't just leave it alone.
    item.m_name = "old";
    // The ids take 8 + 4 = 12 bytes, so the cut falls exactly between two fields.
    MessagePtr cut = storeItemBody().message(12);  // the instance and template ids only
    readStoreItemDto(item, cut.get());
    EXPECT_EQ(item.m_uid, 0x0102030405060708LL);
    EXPECT_EQ(item.m_templateId, 1001);
    EXPECT_EQ(item.m_name, "");
    EXPECT_EQ(item.m_power, 0);
    EXPECT_TRUE(item.m_holes.empty());
}

TEST(HostileBodies, ListCountsAreBoundedByTheBytesThatFollow) {
    auto started = std::chrono::steady_clock::now();
    // A stone list that claims two thousand million entries and carries one.
    MessagePtr holes = WireBody().i32(1).i32(2).i32(0x7FFFFFFF).body(stoneBody(5, "y")).message();
    EquipHoleDto hole;
    readEquipHoleDto(hole, holes.get());
    // The one stone that arrived whole is kept, and the claimed count neither sizes the list nor
    // keeps the loop running. The overrun mark tells the caller that the count was a lie.
    EXPECT_EQ(hole.m_stones.size(), 1u);
    EXPECT_TRUE(holes->overrun());

    MessagePtr ids = WireBody().i32(0x7FFFFFFF).i32(1).i32(2).i32(3).message();
    std::vector<int> values;
    readCountedList(values, ids.get(), readInt32Value);
    // Three values of 4 bytes each follow the count, and the list ends with them; no zero entry is
    // added for the read that failed.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ids->overrun());

    MessagePtr negative = WireBody().i32(-5).i32(9).message();
    // The vector still holds 1, 2, 3 from the list above, so this also shows that it is cleared. A
    // count of -5 reads as an empty list, takes no bytes beyond the count itself and is not an
    // overrun, so the 9 is read next.
    readCountedList(values, negative.get(), readInt32Value);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(negative->getInt32(), 9);
    EXPECT_FALSE(negative->overrun());

    // A list whose records take no bytes must not run for as long as the count says.
    MessagePtr empty = WireBody().i32(0x7FFFFFFF).message();
    std::vector<int> nothing;
    // This reader takes nothing from the message, so it can never run past the end itself. A loop
    // that waited for an overrun alone would go on for the full count.
    readCountedList(nothing, empty.get(), [](int& value, InputMessage*) { value = 1; });
    EXPECT_LE(nothing.size(), 1u);
    // The clock covers all the lists above; a loop over two thousand million entries would show up
    // here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

TEST(HostileBodies, RandomBytesIntoEveryReaderNeverCrash) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::vector<ReaderCase> cases = readerCases();
    for (int round = 0; round < 400; ++round) {
        WireBody body;
        // The length is 0 to 299, so an empty body can come up too.
        int length = static_cast<int>(random() % 300);
        for (int i = 0; i < length; ++i) body.byte(static_cast<uint8_t>(random()));
        for (const ReaderCase& c : cases) {
            MessagePtr message = body.message();
            c.read(message.get());
            // However much a reader asked for, this value must not pass the number of bytes in the
            // body.
            EXPECT_LE(message->getPoInt32(), length) << c.name;
        }
        // The same bytes as a well-formed record with its tail replaced, so that lists are reached.
        for (const ReaderCase& c : cases) {
            const auto& good = c.body.bytes();
            WireBody mixed;
            // The + 1 lets keep reach the full size. With 0 the body is wholly random, with the
            // full size a whole record stands before the random bytes, and anything between breaks
            // off inside the record.
            std::size_t keep = random() % (good.size() + 1);
            for (std::size_t i = 0; i < keep; ++i) mixed.byte(good[i]);
            mixed.body(body);
            MessagePtr message = mixed.message();
            // Nothing is compared after this call; coming back from it is the check.
            c.read(message.get());
        }
    }
}

}  // namespace
