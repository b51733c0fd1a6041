/*
 * Lays out an online reward as a row of icons with amounts and puts a claim button under them.
 * `create` fills the dialog through `initDialog` and gives null when the base window cannot be set
 * up. The amounts are read once, while building, so a changed reward needs a new dialog. A tap
 * travels from the button through `onClaim` to the stored selector.
 */
#include "entry/reward/GameOnlineRewardDialog.h"

#include <fmt/printf.h>

#include <vector>

#include "common/Place.h"
#include "ui/UIButtonObject.h"

namespace {

struct RewardLine {
    const char* icon;
    const char* format;
    int amount;
};

// The amounts above zero, in the order they are shown.
std::vector<RewardLine> linesOf(const OnlineRewardDto& r) {
    std::vector<RewardLine> lines;
    for (const RewardLine& line : {RewardLine{"item/xiuwei.png", "修为x%d", r.m_xiuwei},
                                   RewardLine{"item/tongqian.png", "铜钱x%d", r.m_tongqian},
                                   RewardLine{"item/yuanbao.png", "元宝x%d", r.m_yuanbao},
                                   RewardLine{"item/tianshanxuelian.png", "天山雪莲x%d", r.m_tianshanxuelian},
                                   RewardLine{"item/jingli.png", "精力x%d", r.m_jingli}}) {
        if (line.amount > 0) lines.push_back(line);
    }
    return lines;
}

}  // namespace

GameOnlineRewardDialog* GameOnlineRewardDialog::create(const OnlineRewardDto& reward, bool ready,
                                                       engine::Ref* target, Selector selector) {
    auto* dialog = engine::create<GameOnlineRewardDialog>();
    if (!dialog || !dialog->initDialog(reward, ready, target, std::move(selector))) return nullptr;
    return dialog;
}

bool GameOnlineRewardDialog::initDialog(const OnlineRewardDto& reward, bool ready, engine::Ref* target,
                                        Selector selector) {
    std::vector<RewardLine> lines = linesOf(reward);
    // Three amounts give 150 * 3 + 44 = 494, with icons centred at 95, 245 and 395. One amount, or
    // none, takes the fixed single width.
    float width = lines.size() > 1 ? kLineWidth * static_cast<float>(lines.size()) + 44 : kSingleWidth;
    if (!initWithConfig("在线奖励", width, kHeight, true)) return false;
    m_target = target;
    // A weak reference locks to null both when no target was given and when the target has died;
    // this flag tells the two apart for `onClaim`.
    m_hasTarget = target != nullptr;
    m_selector = std::move(selector);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Vec2 at = lines.size() > 1 ? engine::Vec2(kLineWidth * static_cast<float>(i) + 95, 154)
                                           : engine::Vec2(width / 2, 149);
        engine::Sprite* icon = place::sprite(this, lines[i].icon, {.position = at, .z = 1});
        place::label(icon, fmt::sprintf(lines[i].format, lines[i].amount), place::kTextSize,
                     {.position = {icon->contentSize().width / 2, -5}, .anchor = {0.5f, 1}});
    }

    m_claim = UIButtonObject::createDefault(this, &GameOnlineRewardDialog::onClaim, "领奖");
    m_claim->setPosition(width / 2, m_claim->contentSize().height / 2 + 20);
    m_claim->setEnabled(ready, {});
    addChild(m_claim, 2, kClaimTag);
    return true;
}

void GameOnlineRewardDialog::onClaim(engine::Ref* sender, uint32_t) {
    // The selector may close the dialog, so the dialog and its target are both held until the call
    // returns.
    engine::RefPtr<GameOnlineRewardDialog> self(this);
    engine::RefPtr<engine::Ref> target = m_target.lock();
    if (m_selector && (!m_hasTarget || target)) m_selector(sender);
}
