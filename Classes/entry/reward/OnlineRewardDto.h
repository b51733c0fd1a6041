// The online reward's amounts, and the messages of the online reward and the gift bag.
#pragma once

class InputMessage;

namespace msg {
constexpr int kOnlineRewardState = 100501;  // {} -> {pending, int64 ms left, reward}
constexpr int kOnlineRewardClaim = 100502;  // {} -> {next reward, pending, int64 ms left, claims left today}
constexpr int kGiftBagPush = 100800;        // {has gift[, price, n goods, description]}
constexpr int kGiftBagBuy = 100801;         // {} -> not read
}  // namespace msg

struct OnlineRewardDto {
    int m_xiuwei = 0;           // 修为
    int m_tongqian = 0;         // 铜钱
    int m_yuanbao = 0;          // 元宝
    int m_tianshanxuelian = 0;  // 天山雪莲
    int m_jingli = 0;           // 精力
};

// The five amounts in wire order.
void readOnlineRewardDto(OnlineRewardDto& reward, InputMessage* message);
