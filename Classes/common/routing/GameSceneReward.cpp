// The scene's reading of a reward block: it reads the shared item records, so it sits above the
// scene, with the routing files.
#include <array>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "base/util/QualityColor.h"
#include "common/records/ItemDtos.h"

namespace {

struct Resource {
    const char* name;
    const char* key;
};
// The nine amounts of a reward block, in wire order.
constexpr std::array<Resource, 9> kResources{{{"元宝", "yuanbao"},
                                              {"铜钱", "tongqian"},
                                              {"喇叭", "trumpet"},
                                              {"修为", "xiuwei"},
                                              {"真气", "zhenqijiangli"},
                                              {"活跃积分", "huiyuedujiangli"},
                                              {"天山雪莲", "tianshanxuelian"},
                                              {"精力", "jingli"},
                                              {"声望", "shengwang"}}};
constexpr const char* kGained = "获得";
constexpr const char* kDeducted = "扣除";
constexpr const char* kNothing = "您运气不佳，什么都没有获得...";
constexpr float kRewardFontSize = 19.8f;

}  // namespace

// Gains come first after "获得"; deductions follow after "扣除", each with its minus sign, so a
// block that both gives and takes still shows every amount.
std::string GameScene::readRewardMsg(InputMessage* message) {
    if (!message) return {};
    std::string key, gains, deductions;
    for (const Resource& resource : kResources) {
        int amount = message->getInt32();
        if (amount == 0) continue;
        key = resource.key;
        (amount > 0 ? gains : deductions) += fmt::sprintf(" %s%d", resource.name, amount);
    }
    std::vector<GoodsDto> goods =
        readCountedList<GoodsDto>(message, [](GoodsDto& item, InputMessage* in) { readGoodsDto(item, in); });
    for (const GoodsDto& item : goods) {
        gains +=
            fmt::sprintf(" <font color='#%X'>%s</font>", getQualityColorToInt(item.m_quality), item.m_name);
        key = item.m_icon;
    }
    std::string text;
    if (!gains.empty()) text = kGained + gains;
    if (!deductions.empty()) text += (text.empty() ? "" : " ") + std::string(kDeducted) + deductions;
    if (text.empty()) text = kNothing;
    if (current()) popMessageWithGameLabel(GameLabelTTF::create(text, "Helvetica", kRewardFontSize));
    return key;
}
