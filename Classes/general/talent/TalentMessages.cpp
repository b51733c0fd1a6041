/*
 * Reads the talent replies into TalentData and looks up each talent's fixed texts by id. The
 * readers take fields straight off the message, so the order of the calls is the wire format:
 * talents first, then queues. The three text functions share one bounds-checked lookup, which
 * keeps an unknown id from reaching the table.
 */
#include "general/talent/TalentMessages.h"

#include <array>

#include "base/CountedList.h"
#include "base/InputMessage.h"

namespace {
struct TalentTexts {
    std::string_view name, function, description;
};
// A row's place is its key: id 12 reads index 11, "易筋洗髓". Inserting or reordering rows shifts the
// texts of the ids after them, and a row too few still compiles, leaving the last id with empty
// texts.
constexpr std::array<TalentTexts, kTalentCount> kTexts{{
    {"武学根基", "无", "武学根基是玩家的主天赋，限制着所有其他子天赋的等级，并控制着某些功能的开放条件"},
    {"落叶成铜", "摇钱", "升级后增加摇钱和兑换所获得的铜钱"},
    {"财源滚滚", "无", "升级后再次提升摇钱和兑换获得铜钱的数量"},
    {"专心一致", "家将修炼", "升级后提升家将修炼以及激发潜能获得的经验"},
    {"奇经八脉", "经脉", "升级此天赋可以打通更多的经脉，并且提高可升级经脉的等级"},
    {"百炼千锤", "升级装备", "升级后会提升玩家装备可打造的最高等级，并可开放更多可购买的装备"},
    {"铜皮铁骨", "无", "升级后，可以提升玩家可储备血量的上限"},
    {"紫薇星术", "探索书籍披风", "升级后，可以探索更多的宝物（5级、10级、15级开通更高的探索层数）"},
    {"聚宝乾坤", "无", "升级后按一定比率增加摇钱和兑换所获得的铜钱"},
    {"点石成金", "无", "升级后，增加在摇钱和兑换过程中随机获得元宝的概率"},
    {"酒池肉林", "免费补充血量", "升级后，提高每一次免费补充的血量"},
    {"易筋洗髓", "洗髓", "升级后增加洗髓数值的上限，每升一级增加一点"},
    {"运筹帷幄", "运镖", "升级后增加可运镖的总数"},
    {"精益求精", "无", "升级后，增加每车镖队的收益"},
    {"奇门五行", "无", "升级后，增加每一次探索披风时，出现更高层数的概率"},
    {"九宫八卦", "无", "升级后，增加每一次探索书籍时，出现更高层数的概率"},
    {"更上一层", "转生", "升级可提高家将转生后的心法等级（上限为高于家将转生等级9级）"},
    {"书香世代", "写书", "升级至62级开放写书功能，等级越高可以制造越高级的秘笈"},
    {"遍地黄金", "无", "升级后大幅增加摇钱和兑换所获得的铜钱"},
    {"铁板神算", "无", "升级后，降低每次探索所需要花费的铜钱"},
    {"炉火纯青", "装备升级产生暴击", "升级装备时，有一定几率可以使装备连升两级"},
    {"全神灌注", "无", "升级后大幅提升家将修炼获得的经验值"},
    {"如有神助", "无", "升级后可以进一步提升家将修炼以及激发潜能获得的经验值"},
    {"抛砖引玉", "无", "天赋开启后，摇钱有几率额外获得晶石，等级越高获得晶石的几率越高"},
    {"淬炼分解", "淬炼装备、分解装备",
     "升级至101级开放装备的淬炼和分解功能，可以进一步加强装备的属性，升级此天赋可以提高装备淬炼加成的上限"},
}};

// The range test comes before the subtraction, because id 0 would otherwise turn into a huge
// unsigned index.
const TalentTexts* textsOf(int id) {
    return id >= 1 && id <= kTalentCount ? &kTexts[static_cast<std::size_t>(id - 1)] : nullptr;
}
}  // namespace

// Every field must be read, even one the window does not show, or the following ones are misread.
// `position` is not in the message.
void readTalentDto(TalentDto& t, InputMessage* message) {
    t.id = message->getInt32();
    t.level = message->getInt32();
    t.maxLevel = message->getInt32();
    t.needMainLevel = message->getInt32();
    t.needTalentId = message->getInt32();
    t.needTalentLevel = message->getInt32();
    t.talentCondOk = message->getbool();
    t.mainCondOk = message->getbool();
    t.cdMinutes = message->getInt32();
    t.copperCost = message->getInt32();
    t.open = message->getbool();
    t.condText = message->getUTF8String();
}

void readTalentData(TalentData& data, InputMessage* message) {
    readCountedList(data.talents, message, readTalentDto);
    // Counted from the order of the reply, not from the id: the first talent gets 1 whatever its
    // id.
    for (std::size_t i = 0; i < data.talents.size(); ++i) data.talents[i].position = static_cast<int>(i) + 1;
    readCountedList(data.queues, message, readQueueDto);
}

// The view points at a string literal, so callers may keep it.
std::string_view talentName(int id) {
    const TalentTexts* t = textsOf(id);
    return t ? t->name : std::string_view();
}

std::string_view talentFunction(int id) {
    const TalentTexts* t = textsOf(id);
    return t ? t->function : std::string_view();
}

std::string_view talentDescription(int id) {
    const TalentTexts* t = textsOf(id);
    return t ? t->description : std::string_view();
}
