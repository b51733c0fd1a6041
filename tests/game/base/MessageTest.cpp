/*
 * Checks how values are read out of an incoming message's body and how they are packed into an
 * outgoing frame. The reading cases hand raw bytes to input() and take values off in order; the
 * writing cases put values and inspect the frame, whose body starts at offset 14.
 */
#include <gtest/gtest.h>

#include "base/InputMessage.h"
#include "base/OutputMessage.h"

namespace {

// Messages go to the frame's pool; drain it after each case so nothing outlives the test.
class Messages : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

InputMessage* input(std::vector<uint8_t> body) {
    InputMessage* m = InputMessage::CreateInputMessage(1, static_cast<int>(body.size()), 0);
    m->put(reinterpret_cast<const char*>(body.data()), static_cast<int>(body.size()));
    m->resetPoInt32();
    m->autorelease();
    return m;
}

TEST_F(Messages, ReadsSignedValuesFloatsAndStringsCutAtZero) {
    // Traced: FF FE is -2, 3F 80 00 00 is 1.0, 42 C8 00 00 is 100.0, then comes length 3. The text
    // stops at its zero byte, yet all three bytes are consumed, so the next read gives 7.
    InputMessage* m = input({0xFF, 0xFE, 0x3F, 0x80, 0, 0, 0x42, 0xC8, 0, 0, 0, 3, 'a', 0, 'b', 7});
    EXPECT_EQ(m->getInt16(), -2);
    EXPECT_EQ(m->getFloat(), 1.0f);
    EXPECT_EQ(m->getFloat(), 100.0f);
    EXPECT_EQ(m->getUTF8String(), "a");
    EXPECT_EQ(m->getByte(), 7);
    EXPECT_FALSE(m->overrun());
}

TEST_F(Messages, ReadPastTheEndYieldsZerosAndMarks) {
    InputMessage::resetOverrunCount();
    InputMessage* m = input({0, 5, 'a'});
    EXPECT_EQ(m->getUTF8String(), "");
    EXPECT_EQ(m->getInt32(), 0);
    EXPECT_TRUE(m->overrun());
    // Both reads ran past the end, but the message counts once.
    EXPECT_EQ(InputMessage::overrunCount(), 1);
    InputMessage* negative = input({0xFF, 0xFF, 'a'});
    EXPECT_EQ(negative->getUTF8String(), "");
    EXPECT_TRUE(negative->overrun());
}

TEST_F(Messages, FrameWithoutValuesIsTheBareHeader) {
    OutputMessage* m = OutputMessage::CreateOutputMessage(820000);
    m->Send();
    std::vector<uint8_t> frame(m->toByteArray(), m->toByteArray() + m->getDataLenght());
    EXPECT_EQ(frame, (std::vector<uint8_t>{0x20, 0x12, 0, 0x0C, 0x83, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Messages, GrowthKeepsEveryByteAndStringsCountBytes) {
    OutputMessage* m = OutputMessage::CreateOutputMessage(7);
    for (int i = 0; i < 300; ++i) m->putInt32(i);
    m->putUTF8String("金创药");
    m->putInt64(0x0102030405060708LL);
    m->Send();
    // 300 four-byte integers, a two-byte length, three characters of three bytes, one eight-byte
    // integer: 1219, header excluded.
    EXPECT_EQ(m->getMegLenght(), 1200 + 2 + 9 + 8);
    EXPECT_EQ(m->capacity(), 2048);
    EXPECT_EQ(getInt32(m->toByteArray(), 14 + 4 * 299), 299);
    EXPECT_EQ(getInt32(m->toByteArray(), 10), m->getMegLenght());
    const char* tail = m->toByteArray() + m->getDataLenght() - 8;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(tail[i], i + 1);
    EXPECT_EQ(static_cast<uint8_t>(m->toByteArray()[14 + 1200 + 1]), 9);
}

TEST_F(Messages, OverlongStringIsCutAtACharacterBoundary) {
    std::string text;
    for (int i = 0; i < 11000; ++i) text += "武";  // 33000 bytes
    OutputMessage* m = OutputMessage::CreateOutputMessage(7);
    m->putUTF8String(text);
    int count =
        (static_cast<uint8_t>(m->toByteArray()[14]) << 8) | static_cast<uint8_t>(m->toByteArray()[15]);
    // 10922 characters of three bytes; one more would pass 32767, the largest signed 16-bit
    // length.
    EXPECT_EQ(count, 32766);
}

}  // namespace
