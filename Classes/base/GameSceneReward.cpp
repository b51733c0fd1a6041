#include <array>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "common/CountedList.h"
#include "common/records/ItemDtos.h"
#include "common/util/QualityColor.h"

namespace {

struct Resource {
    const char* name;
    const char* key;
};
constexpr std::array<Resource, 9> kResources{{{"元宝", "yuanbao"},
                                              {"铜钱", "tongqian"},
                                              {"喇叭", "trumpet"},
                                              {"修为", "xiuwei"},
                                              {"真气", "zhenqijiangli"},
                                              {"活跃积分", "huiyuedujiangli"},
                                              {"天山雪莲", "tianshanxuelian"},
                                              {"精力", "jingli"},
                                              {"声望", "shengwang"}}};

}  // namespace

// TODO(reward toast): the text goes out through `popMessage` until the toast box that shows a
// ready rich-text label lands; mixed blocks list gains first, then deductions after "扣除".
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
    if (!gains.empty()) text = "获得" + gains;
    if (!deductions.empty()) text += (text.empty() ? "" : " ") + std::string("扣除") + deductions;
    if (text.empty()) text = "您运气不佳，什么都没有获得...";
    popMessage(text);
    return key;
}
