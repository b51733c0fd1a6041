/*
 * Keeps one fixed table that pairs a label with a function reading one kind of record out of a
 * message. The caller picks an entry by position and calls it with a message and a flag. Most
 * entries are small lambdas that declare an empty record or take a returned one, let the reader
 * fill it from the body, and hand it to texts(). That template chooses by the record's type, at
 * compile time, what is built from it, and does nothing when the flag is off. Two readers that
 * need several passes over one body have functions of their own, which rewind the message between
 * passes.
 */
#include "fuzz/readers/ReaderTable.h"

#include <optional>
#include <type_traits>

#include "activity/centre/ActivityList.h"
#include "activity/digging/LabourDay.h"
#include "activity/dumplings/DragonBoatFestival.h"
#include "activity/goods/GoodsMessages.h"
#include "activity/liveness/LivenessMessages.h"
#include "activity/milestones/MilestoneMessages.h"
#include "activity/pages/ActivityContent.h"
#include "activity/quiz/QuizMessages.h"
#include "activity/ranking/ActivityRankLayer.h"
#include "activity/signin/SignInMessages.h"
#include "activity/task/TaskMessages.h"
#include "activity/tower/TowerMessages.h"
#include "base/CountedList.h"
#include "base/InputMessage.h"
#include "battle/arena/ArenaMessages.h"
#include "battle/campwar/CampWarMessages.h"
#include "battle/campwar/ForceFight.h"
#include "battle/matrix/MatrixMessages.h"
#include "battle/record/FightRecord.h"
#include "battle/record/TeamFightRecord.h"
#include "battle/team/TeamMessages.h"
#include "battle/tower/TowerMessages.h"
#include "common/CoolDown.h"
#include "common/GameDefDialogRecords.h"
#include "common/records/CaravanRecords.h"
#include "common/records/EquipMagicDto.h"
#include "common/records/GeneralDto.h"
#include "common/records/ItemAttributes.h"
#include "common/records/ItemDtos.h"
#include "common/records/LegionRecords.h"
#include "common/records/LoginUserData.h"
#include "common/records/PlayerDto.h"
#include "common/records/QuestionAnswer.h"
#include "common/records/StoneDto.h"
#include "entry/cover/LoginUserDataReader.h"
#include "entry/cover/ServerDto.h"
#include "entry/recharge/PurchaseGoodsDto.h"
#include "entry/reward/OnlineRewardDto.h"
#include "entry/schedule/ScheduleData.h"
#include "entry/spree/SpreeMessages.h"
#include "entry/userinfo/UserInfoMessages.h"
#include "entry/vantor/VantorMessages.h"
#include "general/acupoint/AcupointMessages.h"
#include "general/body/BodyMessages.h"
#include "general/generals/GeneralMessages.h"
#include "general/mastery/MasteryMessages.h"
#include "general/music/MusicMessages.h"
#include "general/pavilion/PavilionMessages.h"
#include "general/pulse/PulseMessages.h"
#include "general/realair/RealAirMessages.h"
#include "general/rebirth/RebirthMessages.h"
#include "general/talent/TalentMessages.h"
#include "general/washmarrow/WashMarrowMessages.h"
#include "item/bag/BagMessages.h"
#include "item/bag/RingMessages.h"
#include "item/divineskill/DivineMessages.h"
#include "item/workshop/WorkshopMessages.h"
#include "legion/glory/GameGloryLayer.h"
#include "legion/store/LegionExploitStorePanel.h"
#include "legion/war/LegionWarRecords.h"
#include "social/chat/ChatMsgDto.h"
#include "social/friends/FriendMessages.h"
#include "social/mail/MailMessages.h"
#include "social/master/MasterMessages.h"
#include "social/rank/RankMessages.h"
#include "social/writebook/WritebookMessages.h"
#include "world/area/AreaMessages.h"
#include "world/caravan/CaravanMessages.h"
#include "world/exam/ExamMessages.h"
#include "world/experience/ExperienceMessages.h"
#include "world/forest/ForestMessages.h"
#include "world/pawnshop/PawnShopMessages.h"
#include "world/stagepass/GameCGLayer.h"
#include "world/teahouse/TeaHouseMessages.h"
#include "world/tour/TourMessages.h"
#include "world/worldmap/AreaDto.h"
#include "world/wuling/WulingMessages.h"
#include "world/wuling/WulingRecord.h"

namespace fuzz {
namespace {

// Tells texts() at compile time whether a record is a list, whatever its elements are;
// std::is_same could only name one element type at a time. This general form answers no, and the
// specialization below answers yes.
template <class T>
struct IsVector : std::false_type {};
// Matches a std::vector with the default allocator, and aliases of one, since an alias is the same
// type. A struct that merely has a vector among its fields, or a class derived from one, is still
// "not a list", so its elements are not visited unless a branch in texts() or the caller passes
// the field itself.
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Builds whatever text a record makes of its fields: the tooltips of items, gems and divine-skill
// items, an item compared with a copy of itself and with an empty one, the gems of a hole; lists
// and optional records each of theirs. Records without a text of their own build nothing.
template <class T>
void texts(T& record, bool show) {
    // The flag is a run-time argument, so the branches below are compiled for a record type even
    // in a program that passes false. Any type given to texts() must therefore compile in the
    // branch it falls into. Recursive calls pass the flag on unchanged.
    if (!show) return;
    // Branches that don't fit T are discarded without being instantiated, so a record needs only
    // the methods of its own branch. The first match wins: ItemBaseDto and whatever derives from
    // it stop here, before the exact-type tests further down. For a type that fits none, such as
    // the int of readInt32Value or the string of readText, the whole chain is empty and the call
    // does nothing.
    if constexpr (std::is_base_of_v<ItemBaseDto, T>) {
        // The results of these calls are dropped. They are made for the work itself, which runs
        // over fields that came straight from the message.
        record.getAttributeString();
        record.getMagicAttributeString();
        record.getTypeString();
        record.getShowInfo();
        // Both helpers are of type T, so T has to be copyable and default-constructible. For an
        // item reached through a RefPtr, T is ItemBaseDto: the copy then holds only the base part,
        // whatever class the item really has. Read directly, as with readEquipDto, T is the full
        // record type and the copy is complete.
        T worn = record;
        // An item that no message has filled in, with nothing but the values its constructor gives
        // it.
        T nothing;
        // Two items with the same field values, so a comparison that looks for differences meets
        // none.
        record.compare(&worn);
        // The filled item is compared with the empty one and then the other way round, because
        // compare() has two roles, the object and its argument, and the fuzzed fields should pass
        // through both.
        record.compare(&nothing);
        nothing.compare(&record);
    } else if constexpr (std::is_same_v<T, StoneDto> || std::is_same_v<T, InlayStoneDto>) {
        // is_same accepts exactly the two types named in the condition. Another gem type, even one
        // derived from StoneDto, would have to be added there by name to be handled by this
        // branch.
        record.getAttributeString();
        record.getShowInfo();
    } else if constexpr (std::is_same_v<T, EquipMagicDto>) {
        // The same exact match on the type as for gems, with this one text to build.
        record.getShowInfo();
    } else if constexpr (std::is_same_v<T, EquipHoleDto>) {
        // The hole itself has no text here, only what sits in it. The recursion picks the branch
        // by the type of m_stones, so this line needs no knowledge of how the gems are stored.
        texts(record.m_stones, show);
    } else if constexpr (IsVector<T>::value) {
        // Elements are bound by non-const reference because texts() takes its record that way;
        // nothing is copied. The branch is chosen anew for the element type, so a list of lists is
        // walked to the bottom, and an empty list builds nothing.
        for (auto& item : record) texts(item, show);
    } else if constexpr (std::is_same_v<T, engine::RefPtr<GameItem>>) {
        // The static type says only GameItem, so the real class is asked for at run time. An empty
        // pointer needs no check of its own: dynamic_cast of null gives null and all three tests
        // fail. These are separate tests, not an else chain, so an object that passes more than
        // one cast is handled once for each.
        if (auto* item = dynamic_cast<ItemBaseDto*>(record.get())) texts(*item, show);
        // T is deduced from the pointer's declared type, not from the object. A gem of a class
        // derived from StoneDto therefore takes the same branch as a plain StoneDto, although the
        // exact match above would refuse it if it were read directly.
        if (auto* stone = dynamic_cast<StoneDto*>(record.get())) texts(*stone, show);
        // As T is EquipMagicDto here and no longer a RefPtr, the recursion ends after one more
        // step. A further kind of GameItem with texts to build needs its own cast next to these,
        // otherwise it is passed over in silence.
        if (auto* magic = dynamic_cast<EquipMagicDto*>(record.get())) texts(*magic, show);
    }
}

// For readers that return a record which may be absent. Overload resolution prefers this form to
// the general one because it is more specialized, so the lambdas in the table can call texts() in
// the same way for both. It is declared after the general template, whose body looked up the name
// earlier: a call from in there, say for a list of optionals, does not come here.
template <class T>
void texts(std::optional<T>& record, bool show) {
    // An empty optional must not be dereferenced, and there is nothing to build from it. Otherwise
    // the contained record goes through the overloads again under its own type.
    if (record) texts(*record, show);
}

// The workshop reads its lists by the reply's id; each list id in turn.
void readWorkshopPages(InputMessage& m, bool show) {
    // The id is supplied here and not taken from the input, so one body is read six times, once
    // under each id. No byte of the input is spent on choosing the list, which keeps the body in
    // the same form as for the other readers.
    for (int id : {msg::kWorkshopStoreList, msg::kForgeList, msg::kTemperList, msg::kDecomposeList,
                   msg::kPunchList, msg::kComposeList}) {
        // All passes share one message. Its read position goes back before each pass, so that
        // every id sees the same body; without this the second id would start wherever the first
        // had stopped.
        m.resetPoInt32();
        // The page and the side results are declared inside the loop, so nothing read under one id
        // is carried over into the next.
        WorkshopPage page;
        Updata updata;
        GrownUp grownUp;
        Decomposition decomposition;
        // A local bool has no value until it is given one, and the reader may not write to it
        // under every id.
        bool bagFull = false;
        // The reader gets the addresses of the four side results in one braced group. They point
        // at locals of this pass, so they are valid only until the end of the loop body.
        readWorkshopPage(id, &m, page, {&updata, &grownUp, &decomposition, &bagFull});
        // Only the list of records is passed on. WorkshopPage as a whole would match a branch only
        // if it were an item or a list itself, so the field is named. The side results are read
        // but have no texts built from them.
        texts(page.records, show);
    }
}

// The tea house's first page and a later one read differently.
void readTeaPages(InputMessage& m, bool show) {
    // As with the workshop ids, the page number comes from the loop and not from the input: one
    // body is read as page 0, then 1, then 2.
    for (int page : {0, 1, 2}) {
        // Puts the shared message back to its start, so that the three pages are read from the
        // same bytes.
        m.resetPoInt32();
        // A new TeaPage for each number; the previous one is gone with its pass.
        TeaPage read = readTeaPage(&m, page);
        texts(read, show);
    }
}

}  // namespace

// The position in the table is what an input's first byte means: the fuzzer takes that byte modulo
// the size, and the seed writer stores the index as one byte. Inserting, removing or moving an
// entry makes saved inputs speak to other readers, so seeds have to be written again afterwards.
// With 173 entries, byte 27 and byte 200 (200 - 173 = 27) both choose readHeroRanking. Past 256
// entries a single byte could no longer reach the end.
const std::vector<Reader>& readers() {
    // Built on the first call and kept until the process ends, so later inputs pay nothing for it.
    // The lambdas capture nothing and create their record afresh on each call, so no state passes
    // from one input to the next through them. Labels are not keys: readRecruitOffer appears
    // twice, once for the overload that fills a record and once for the one that returns it.
    // Readers called with a fixed second argument, such as readFightRecord, have one entry for
    // each value.
    static const std::vector<Reader> table{
    {"readActivityContent", [](InputMessage& m, bool show) { ActivityList r; readActivityContent(r, &m); texts(r, show); }},
    {"readActivityList", [](InputMessage& m, bool show) { auto r = readActivityList(&m); texts(r, show); }},
    {"readDiggingStatus", [](InputMessage& m, bool show) { auto r = readDiggingStatus(&m); texts(r, show); }},
    {"readDumplingStatus", [](InputMessage& m, bool show) { auto r = readDumplingStatus(&m); texts(r, show); }},
    {"readGoodsEventInfo", [](InputMessage& m, bool show) { GoodsEventInfo r; readGoodsEventInfo(r, &m); texts(r, show); }},
    {"readPageData", [](InputMessage& m, bool show) { PageData r; readPageData(r, &m); texts(r, show); }},
    {"readFactorRefresh", [](InputMessage& m, bool show) { FactorRefresh r; readFactorRefresh(r, &m); texts(r, show); }},
    {"readLivenessState", [](InputMessage& m, bool show) { LivenessState r; readLivenessState(r, &m); texts(r, show); }},
    {"readLivenessTask", [](InputMessage& m, bool show) { TaskDtoList r; readLivenessTask(r, &m); texts(r, show); }},
    {"readRechargeTiers", [](InputMessage& m, bool show) { RechargeTiers r; readRechargeTiers(r, &m); texts(r, show); }},
    {"readReputationTiers", [](InputMessage& m, bool show) { ReputationTiers r; readReputationTiers(r, &m); texts(r, show); }},
    {"readActivityInfo", [](InputMessage& m, bool show) { auto r = readActivityInfo(&m); texts(r, show); }},
    {"readQuizQuestion", [](InputMessage& m, bool show) { QuizQuestion r; readQuizQuestion(r, &m); texts(r, show); }},
    {"readRanking", [](InputMessage& m, bool show) { auto r = readRanking(&m); texts(r, show); }},
    {"readSignInStatus", [](InputMessage& m, bool show) { auto r = readSignInStatus(&m); texts(r, show); }},
    {"readDailyTaskList", [](InputMessage& m, bool show) { DailyTaskList r; readDailyTaskList(r, &m); texts(r, show); }},
    {"readLoopTaskList", [](InputMessage& m, bool show) { LoopTaskList r; readLoopTaskList(r, &m); texts(r, show); }},
    {"readMainTaskList", [](InputMessage& m, bool show) { MainTaskList r; readMainTaskList(r, &m); texts(r, show); }},
    {"readTaskBaseDto", [](InputMessage& m, bool show) { TaskBaseDto r; readTaskBaseDto(r, &m); texts(r, show); }},
    {"readTaskDto", [](InputMessage& m, bool show) { TaskDto r; readTaskDto(r, &m); texts(r, show); }},
    {"readTowerPyramid", [](InputMessage& m, bool show) { TowerPyramid r; readTowerPyramid(r, &m); texts(r, show); }},
    {"readInt32Value", [](InputMessage& m, bool show) { int r; readInt32Value(r, &m); texts(r, show); }},
    {"readArenaInfoDto", [](InputMessage& m, bool show) { ArenaInfoDto r; readArenaInfoDto(r, &m); texts(r, show); }},
    {"readArenaState", [](InputMessage& m, bool show) { ArenaState r; readArenaState(r, &m); texts(r, show); }},
    {"readCampWarIntro", [](InputMessage& m, bool show) { CampWarIntro r; readCampWarIntro(r, &m); texts(r, show); }},
    {"readForceFigureRecord", [](InputMessage& m, bool show) { ForceFigureRecord r; readForceFigureRecord(r, &m); texts(r, show); }},
    {"readHeroRankDto", [](InputMessage& m, bool show) { HeroRankDto r; readHeroRankDto(r, &m); texts(r, show); }},
    {"readHeroRanking", [](InputMessage& m, bool show) { HeroRanking r; readHeroRanking(r, &m); texts(r, show); }},
    {"readPlayerListDto", [](InputMessage& m, bool show) { PlayerListDto r; readPlayerListDto(r, &m); texts(r, show); }},
    {"readForceFightRecord", [](InputMessage& m, bool show) { ForceFightRecord r; readForceFightRecord(r, &m); texts(r, show); }},
    {"readMatrixList", [](InputMessage& m, bool show) { auto r = readMatrixList(m); texts(r, show); }},
    {"readMatrixUpgrade", [](InputMessage& m, bool show) { auto r = readMatrixUpgrade(m); texts(r, show); }},
    {"readFightRecord (battle)", [](InputMessage& m, bool show) { auto r = readFightRecord(m, false); texts(r, show); }},
    {"readFightRecord (replay)", [](InputMessage& m, bool show) { auto r = readFightRecord(m, true); texts(r, show); }},
    {"readTeamFightRecord (battle)", [](InputMessage& m, bool show) { auto r = readTeamFightRecord(m, false); texts(r, show); }},
    {"readTeamFightRecord (replay)", [](InputMessage& m, bool show) { auto r = readTeamFightRecord(m, true); texts(r, show); }},
    {"readTeamList", [](InputMessage& m, bool show) { auto r = readTeamList(m); texts(r, show); }},
    {"readTeamNpcInfo", [](InputMessage& m, bool show) { auto r = readTeamNpcInfo(m); texts(r, show); }},
    {"readClimbState", [](InputMessage& m, bool show) { ClimbState r; readClimbState(r, &m); texts(r, show); }},
    {"readClimbStrategy", [](InputMessage& m, bool show) { ClimbStrategy r; readClimbStrategy(r, &m); texts(r, show); }},
    {"readMatrixInfo", [](InputMessage& m, bool show) { MatrixInfo r; readMatrixInfo(r, &m); texts(r, show); }},
    {"readSweepState", [](InputMessage& m, bool show) { SweepState r; readSweepState(r, &m); texts(r, show); }},
    {"readText", [](InputMessage& m, bool show) { std::string r; readText(r, &m); texts(r, show); }},
    {"readTowerArmyDto", [](InputMessage& m, bool show) { TowerArmyDto r; readTowerArmyDto(r, &m); texts(r, show); }},
    {"readTowerEntryState", [](InputMessage& m, bool show) { TowerEntryState r; readTowerEntryState(r, &m); texts(r, show); }},
    {"readQueueDto", [](InputMessage& m, bool show) { QueueDto r; readQueueDto(r, &m); texts(r, show); }},
    {"readEnterDialog", [](InputMessage& m, bool show) { auto r = readEnterDialog(&m); texts(r, show); }},
    {"readListDialog", [](InputMessage& m, bool show) { auto r = readListDialog(&m); texts(r, show); }},
    {"readShortBtn", [](InputMessage& m, bool show) { auto r = readShortBtn(&m); texts(r, show); }},
    {"readTestDialog", [](InputMessage& m, bool show) { auto r = readTestDialog(&m); texts(r, show); }},
    {"readCaravanItemDto", [](InputMessage& m, bool show) { CaravanItemDto r; readCaravanItemDto(r, &m); texts(r, show); }},
    {"readCaravanNpcDto", [](InputMessage& m, bool show) { CaravanNpcDto r; readCaravanNpcDto(r, &m); texts(r, show); }},
    {"readEquipMagicDto", [](InputMessage& m, bool show) { EquipMagicDto r; readEquipMagicDto(r, &m); texts(r, show); }},
    {"readInlayStoneDto", [](InputMessage& m, bool show) { InlayStoneDto r; readInlayStoneDto(r, &m); texts(r, show); }},
    {"readGeneralDto", [](InputMessage& m, bool show) { GeneralDto r; readGeneralDto(r, &m); texts(r, show); }},
    {"readSGGeneralDto", [](InputMessage& m, bool show) { SGGeneralDto r; readSGGeneralDto(r, &m); texts(r, show); }},
    {"readSimpleGeneralDto", [](InputMessage& m, bool show) { GeneralDto r; readSimpleGeneralDto(r, &m); texts(r, show); }},
    {"readAdditionAttributeDto", [](InputMessage& m, bool show) { AdditionAttributeDto r; readAdditionAttributeDto(r, &m); texts(r, show); }},
    {"readMagicAttributeDto", [](InputMessage& m, bool show) { MagicAttributeDto r; readMagicAttributeDto(r, &m); texts(r, show); }},
    {"readComposeItemDto", [](InputMessage& m, bool show) { ComposeItemDto r; readComposeItemDto(r, &m); texts(r, show); }},
    {"readComposeStoneDto", [](InputMessage& m, bool show) { ComposeStoneDto r; readComposeStoneDto(r, &m); texts(r, show); }},
    {"readEquipDto", [](InputMessage& m, bool show) { EquipDto r; readEquipDto(r, &m); texts(r, show); }},
    {"readGoodsDto", [](InputMessage& m, bool show) { GoodsDto r; readGoodsDto(r, &m); texts(r, show); }},
    {"readMerchandiseDto", [](InputMessage& m, bool show) { MerchandiseDto r; readMerchandiseDto(r, &m); texts(r, show); }},
    {"readStoreItemDto", [](InputMessage& m, bool show) { StoreItemDto r; readStoreItemDto(r, &m); texts(r, show); }},
    {"readLegionDto", [](InputMessage& m, bool show) { LegionDto r; readLegionDto(r, &m); texts(r, show); }},
    {"readLegionMemberDto", [](InputMessage& m, bool show) { LegionMemberDto r; readLegionMemberDto(r, &m); texts(r, show); }},
    {"readLegionTechDto", [](InputMessage& m, bool show) { LegionTechDto r; readLegionTechDto(r, &m); texts(r, show); }},
    {"readPlayerDto", [](InputMessage& m, bool show) { PlayerDto r; readPlayerDto(r, &m); texts(r, show); }},
    {"readSimplePropDto", [](InputMessage& m, bool show) { SimplePropDto r; readSimplePropDto(r, &m); texts(r, show); }},
    {"readQuestionAnswer", [](InputMessage& m, bool show) { QuestionAnswer r; readQuestionAnswer(r, &m); texts(r, show); }},
    {"readEquipHoleDto", [](InputMessage& m, bool show) { EquipHoleDto r; readEquipHoleDto(r, &m); texts(r, show); }},
    {"readStoneDto", [](InputMessage& m, bool show) { StoneDto r; readStoneDto(r, &m); texts(r, show); }},
    {"readLoginUserData", [](InputMessage& m, bool show) { LoginUserData r; readLoginUserData(r, &m); texts(r, show); }},
    {"readServerDto", [](InputMessage& m, bool show) { ServerDto r; readServerDto(r, &m); texts(r, show); }},
    {"readPurchaseGoodsDto", [](InputMessage& m, bool show) { PurchaseGoodsDto r; readPurchaseGoodsDto(r, &m); texts(r, show); }},
    {"readOnlineRewardDto", [](InputMessage& m, bool show) { OnlineRewardDto r; readOnlineRewardDto(r, &m); texts(r, show); }},
    {"readScheduleData", [](InputMessage& m, bool show) { ScheduleData r; readScheduleData(r, &m); texts(r, show); }},
    {"readTalentQueues", [](InputMessage& m, bool show) { std::vector<ScheduleQueue> r; readTalentQueues(r, &m); texts(r, show); }},
    {"readSpreeLine", [](InputMessage& m, bool show) { SpreeLine r; readSpreeLine(r, &m); texts(r, show); }},
    {"readSpreeOffer", [](InputMessage& m, bool show) { SpreeOffer r; readSpreeOffer(r, &m); texts(r, show); }},
    {"readUserInfo", [](InputMessage& m, bool show) { UserInfo r; readUserInfo(r, &m); texts(r, show); }},
    {"readVantorState", [](InputMessage& m, bool show) { VantorState r; readVantorState(r, &m); texts(r, show); }},
    {"readAcupointData", [](InputMessage& m, bool show) { AcupointData r; readAcupointData(r, &m); texts(r, show); }},
    {"readAcupointDto", [](InputMessage& m, bool show) { AcupointDto r; readAcupointDto(r, &m); texts(r, show); }},
    {"readBodyState", [](InputMessage& m, bool show) { BodyState r; readBodyState(r, &m); texts(r, show); }},
    {"readGeneralList", [](InputMessage& m, bool show) { GeneralList r; readGeneralList(r, &m); texts(r, show); }},
    {"readMasteryData", [](InputMessage& m, bool show) { MasteryData r; readMasteryData(r, &m); texts(r, show); }},
    {"readMasteryStimulate", [](InputMessage& m, bool show) { MasteryStimulate r; readMasteryStimulate(r, &m); texts(r, show); }},
    {"readTimeModelDto", [](InputMessage& m, bool show) { TimeModelDto r; readTimeModelDto(r, &m); texts(r, show); }},
    {"readTrainModelDto", [](InputMessage& m, bool show) { TrainModelDto r; readTrainModelDto(r, &m); texts(r, show); }},
    {"readInstrumentDto", [](InputMessage& m, bool show) { InstrumentDto r; readInstrumentDto(r, &m); texts(r, show); }},
    {"readMusiciansDto", [](InputMessage& m, bool show) { MusiciansDto r; readMusiciansDto(r, &m); texts(r, show); }},
    {"readMusiciansSkillDto", [](InputMessage& m, bool show) { MusiciansSkillDto r; readMusiciansSkillDto(r, &m); texts(r, show); }},
    {"readPianoDto", [](InputMessage& m, bool show) { PianoDto r; readPianoDto(r, &m); texts(r, show); }},
    {"readSwirePianoDto", [](InputMessage& m, bool show) { SwirePianoDto r; readSwirePianoDto(r, &m); texts(r, show); }},
    {"readElitePage", [](InputMessage& m, bool show) { ElitePage r; readElitePage(r, &m); texts(r, show); }},
    {"readPavilionPage", [](InputMessage& m, bool show) { PavilionPage r; readPavilionPage(r, &m); texts(r, show); }},
    {"readRecruitOffer", [](InputMessage& m, bool show) { RecruitOffer r; readRecruitOffer(r, &m); texts(r, show); }},
    {"readNomalTechDto", [](InputMessage& m, bool show) { NomalTechDto r; readNomalTechDto(r, &m); texts(r, show); }},
    {"readPulseData", [](InputMessage& m, bool show) { PulseData r; readPulseData(r, &m); texts(r, show); }},
    {"readPulseUpgrade", [](InputMessage& m, bool show) { PulseUpgrade r; readPulseUpgrade(r, &m); texts(r, show); }},
    {"readRealAirRefresh", [](InputMessage& m, bool show) { RealAirTree r; readRealAirRefresh(r, &m); texts(r, show); }},
    {"readRealAirTree", [](InputMessage& m, bool show) { RealAirTree r; readRealAirTree(r, &m); texts(r, show); }},
    {"readResetModelDto", [](InputMessage& m, bool show) { ResetModelDto r; readResetModelDto(r, &m); texts(r, show); }},
    {"readTalentData", [](InputMessage& m, bool show) { TalentData r; readTalentData(r, &m); texts(r, show); }},
    {"readTalentDto", [](InputMessage& m, bool show) { TalentDto r; readTalentDto(r, &m); texts(r, show); }},
    {"readRefreshGeneralDto", [](InputMessage& m, bool show) { RefreshGeneralDto r; readRefreshGeneralDto(r, &m); texts(r, show); }},
    {"readXiModelDto", [](InputMessage& m, bool show) { XiModelDto r; readXiModelDto(r, &m); texts(r, show); }},
    {"readBagBatchSale", [](InputMessage& m, bool show) { BagBatchSale r; readBagBatchSale(r, &m); texts(r, show); }},
    {"readBagPage", [](InputMessage& m, bool show) { BagPage r; readBagPage(r, &m); texts(r, show); }},
    {"readBagSale", [](InputMessage& m, bool show) { BagSale r; readBagSale(r, &m); texts(r, show); }},
    {"readBagUse", [](InputMessage& m, bool show) { BagUse r; readBagUse(r, &m); texts(r, show); }},
    {"readRingOffer", [](InputMessage& m, bool show) { RingOffer r; readRingOffer(r, &m); texts(r, show); }},
    {"readRingRoll", [](InputMessage& m, bool show) { RingRoll r; readRingRoll(r, &m); texts(r, show); }},
    {"readDivineItems", [](InputMessage& m, bool show) { DivineItems r; readDivineItems(r, &m); texts(r, show); }},
    {"readWorkshopPurchase", [](InputMessage& m, bool show) { WorkshopPurchase r; readWorkshopPurchase(r, &m); texts(r, show); }},
    {"readGloryRow", [](InputMessage& m, bool show) { GloryRow r; readGloryRow(r, &m); texts(r, show); }},
    {"readExploitOffer", [](InputMessage& m, bool show) { ExploitOffer r; readExploitOffer(r, &m); texts(r, show); }},
    {"readFightMsg", [](InputMessage& m, bool show) { FightMsg r; readFightMsg(r, &m); texts(r, show); }},
    {"readPlayerMode", [](InputMessage& m, bool show) { PlayerMode r; readPlayerMode(r, &m); texts(r, show); }},
    {"readChatMsgDto", [](InputMessage& m, bool show) { ChatMsgDto r; readChatMsgDto(r, &m); texts(r, show); }},
    {"readFriendInfoDto", [](InputMessage& m, bool show) { FriendInfoDto r; readFriendInfoDto(r, &m); texts(r, show); }},
    {"readMailDetail", [](InputMessage& m, bool show) { MailDetailDto r; readMailDetail(r, &m); texts(r, show); }},
    {"readMailHeader", [](InputMessage& m, bool show) { MailDetailDto r; readMailHeader(r, &m); texts(r, show); }},
    {"readPlayerVassalDto", [](InputMessage& m, bool show) { PlayerVassalDto r; readPlayerVassalDto(r, &m); texts(r, show); }},
    {"readFactionDto", [](InputMessage& m, bool show) { FactionDto r; readFactionDto(r, &m); texts(r, show); }},
    {"readMyrmidonInfoDto", [](InputMessage& m, bool show) { MyrmidonInfoDto r; readMyrmidonInfoDto(r, &m); texts(r, show); }},
    {"readReputationDto", [](InputMessage& m, bool show) { ReputationDto r; readReputationDto(r, &m); texts(r, show); }},
    {"readBookTeamDto", [](InputMessage& m, bool show) { BookTeamDto r; readBookTeamDto(r, &m); texts(r, show); }},
    {"readBookWorkerDto", [](InputMessage& m, bool show) { BookWorkerDto r; readBookWorkerDto(r, &m); texts(r, show); }},
    {"readBooksModelDto", [](InputMessage& m, bool show) { BooksModelDto r; readBooksModelDto(r, &m); texts(r, show); }},
    {"readMemberDto", [](InputMessage& m, bool show) { MemberDto r; readMemberDto(r, &m); texts(r, show); }},
    {"readWritebookFigures", [](InputMessage& m, bool show) { WritebookFigures r; readWritebookFigures(r, &m); texts(r, show); }},
    {"readAreaCity", [](InputMessage& m, bool show) { AreaCityDto r; readAreaCity(r, &m); texts(r, show); }},
    {"readAreaEntry", [](InputMessage& m, bool show) { auto r = readAreaEntry(&m); texts(r, show); }},
    {"readAreaPage", [](InputMessage& m, bool show) { auto r = readAreaPage(&m); texts(r, show); }},
    {"readCityInfo", [](InputMessage& m, bool show) { auto r = readCityInfo(&m); texts(r, show); }},
    {"readEscortList", [](InputMessage& m, bool show) { EscortList r; readEscortList(r, &m); texts(r, show); }},
    {"readMerchantList", [](InputMessage& m, bool show) { MerchantList r; readMerchantList(r, &m); texts(r, show); }},
    {"readReceiveAccepted", [](InputMessage& m, bool show) { ReceiveAccepted r; readReceiveAccepted(r, &m); texts(r, show); }},
    {"readReceiveList", [](InputMessage& m, bool show) { ReceiveList r; readReceiveList(r, &m); texts(r, show); }},
    {"readRobList", [](InputMessage& m, bool show) { RobList r; readRobList(r, &m); texts(r, show); }},
    {"readRobResult", [](InputMessage& m, bool show) { RobResult r; readRobResult(r, &m); texts(r, show); }},
    {"readStartState", [](InputMessage& m, bool show) { StartState r; readStartState(r, &m); texts(r, show); }},
    {"readExamQuestion", [](InputMessage& m, bool show) { ExamQuestion r; readExamQuestion(r, &m); texts(r, show); }},
    {"readExamReward", [](InputMessage& m, bool show) { ExamReward r; readExamReward(r, &m); texts(r, show); }},
    {"readExamVerdict", [](InputMessage& m, bool show) { ExamVerdict r; readExamVerdict(r, &m); texts(r, show); }},
    {"readArmy", [](InputMessage& m, bool show) { ArmyDto r; readArmy(r, &m); texts(r, show); }},
    {"readExperienceDetails", [](InputMessage& m, bool show) { auto r = readExperienceDetails(&m); texts(r, show); }},
    {"readExperienceHelp", [](InputMessage& m, bool show) { auto r = readExperienceHelp(&m); texts(r, show); }},
    {"readExperienceMap", [](InputMessage& m, bool show) { auto r = readExperienceMap(&m); texts(r, show); }},
    {"readPower", [](InputMessage& m, bool show) { PowerDto r; readPower(r, &m); texts(r, show); }},
    {"readRecruitOffer", [](InputMessage& m, bool show) { auto r = readRecruitOffer(&m); texts(r, show); }},
    {"readForestInfo", [](InputMessage& m, bool show) { auto r = readForestInfo(&m); texts(r, show); }},
    {"readPawnShopGain", [](InputMessage& m, bool show) { PawnShopGain r; readPawnShopGain(r, &m); texts(r, show); }},
    {"readPawnShopState", [](InputMessage& m, bool show) { PawnShopState r; readPawnShopState(r, &m); texts(r, show); }},
    {"readStagePassState", [](InputMessage& m, bool show) { auto r = readStagePassState(&m); texts(r, show); }},
    {"readTeaEvent", [](InputMessage& m, bool show) { auto r = readTeaEvent(&m); texts(r, show); }},
    {"readTeaEventReward", [](InputMessage& m, bool show) { auto r = readTeaEventReward(&m); texts(r, show); }},
    {"readTeaSeatInfo", [](InputMessage& m, bool show) { auto r = readTeaSeatInfo(&m); texts(r, show); }},
    {"readTeaTable", [](InputMessage& m, bool show) { TeaTableDto r; readTeaTable(r, &m); texts(r, show); }},
    {"readTeaTableInfo", [](InputMessage& m, bool show) { auto r = readTeaTableInfo(&m); texts(r, show); }},
    {"readTourResult", [](InputMessage& m, bool show) { TourResult r; readTourResult(r, &m); texts(r, show); }},
    {"readTourState", [](InputMessage& m, bool show) { TourState r; readTourState(r, &m); texts(r, show); }},
    {"readAreaDto", [](InputMessage& m, bool show) { AreaDto r; readAreaDto(r, &m); texts(r, show); }},
    {"readDonateValues", [](InputMessage& m, bool show) { auto r = readDonateValues(&m); texts(r, show); }},
    {"readWorldAreaList", [](InputMessage& m, bool show) { auto r = readWorldAreaList(&m); texts(r, show); }},
    {"readExpidition", [](InputMessage& m, bool show) { ExpiditionDto r; readExpidition(r, &m); texts(r, show); }},
    {"readExpiditions", [](InputMessage& m, bool show) { auto r = readExpiditions(&m); texts(r, show); }},
    {"readWulingRecord", [](InputMessage& m, bool show) { auto r = readWulingRecord(&m); texts(r, show); }},
        {"readWorkshopPage", readWorkshopPages},
        {"readTeaPage", readTeaPages},
    };
    // Returned by reference, so callers may hold on to an entry, as the fuzzer does while it
    // reads. The table is const and is never resized, which keeps such references valid.
    return table;
}

}  // namespace fuzz
