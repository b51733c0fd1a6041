/*
 * Turns the server's state reply into a BodyState by reading its fields strictly in wire order,
 * and unpacks the maxima text into a table by stage and attribute. The reader only stores that
 * text; its caller hands it to the parser afterwards.
 */
#include "general/body/BodyMessages.h"

#include <charconv>

#include "base/CountedList.h"

namespace body {
const std::array<const char*, kStageCount> kStageNames{"肉体凡胎", "健步如飞", "水火不侵", "神爽体健",
                                                       "易筋洗髓", "金身小成", "神药淬体", "不败金身"};
const std::array<const char*, kStageCount - 1> kRateWords{"较高", "适中",   "较低", "低",
                                                          "很低", "非常低", "极低"};
const std::array<const char*, kAttributeCount> kAttributeLabels{
    "普通攻击：", "普通防御：", "技能攻击：", "技能防御：", "法术攻击：", "法术防御：", "血量上限："};
}  // namespace body

BodyAttribute BodyState::attribute(int i) const {
    if (i < 0 || i >= static_cast<int>(attributes.size())) return {};
    return attributes[i];
}

void readBodyState(BodyState& s, InputMessage* message) {
    s = BodyState{};
    s.gatheringPills = message->getInt32();
    s.marrowPills = message->getInt32();
    s.boundlessPills = message->getInt32();
    readCountedList(s.attributes, message, [](BodyAttribute& a, InputMessage* m) {
        a.value = m->getInt32();
        a.maximum = m->getInt32();
        a.bonus = m->getInt32();
    });
    // Reads whose result is dropped still have to stay in place, since they move the message on to
    // the next field.
    message->getInt32();  // not used
    s.stage = message->getInt32();
    s.pillsPerTake = message->getInt32();
    s.marrowPerBreak = message->getInt32();
    s.boundlessPerUpgrade = message->getInt32();
    message->getInt32();  // not used
    s.rate = message->getInt32();
    message->getUTF8String();  // not used
    s.scriptureLevel = message->getInt32();
    s.blessing = message->getInt32();
    s.blessingMax = message->getInt32();
    s.maxima = message->getUTF8String();
    s.marrowPerUpgrade = message->getInt32();
}

bool parseBodyMaxima(std::string_view text, BodyMaxima& table) {
    BodyMaxima parsed{};
    std::size_t filled = 0;
    const std::size_t wanted = std::size_t{body::kStageCount} * body::kAttributeCount;
    while (filled < wanted && !text.empty()) {
        std::size_t bar = text.find('|');
        std::string_view token = text.substr(0, bar);
        int value = 0;
        auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars is content with a numeric prefix, so the end check is what refuses "12a". An
        // empty token, as in "5||7", fails with an error.
        if (error != std::errc() || end != token.data() + token.size()) return false;
        // Numbers fill the table row by row: with seven attributes, the one at index 9 goes to
        // stage 1, attribute 2.
        parsed[filled / body::kAttributeCount][filled % body::kAttributeCount] = value;
        ++filled;
        // A last number without a bar after it is accepted too.
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    if (filled < wanted) return false;
    table = parsed;
    return true;
}
