/*
 * Fills a reward from five consecutive int32 reads, whose order must stay that of the sender's
 * fields.
 */
#include "entry/reward/OnlineRewardDto.h"

#include "base/InputMessage.h"

void readOnlineRewardDto(OnlineRewardDto& reward, InputMessage* message) {
    reward.m_xiuwei = message->getInt32();
    reward.m_tongqian = message->getInt32();
    reward.m_yuanbao = message->getInt32();
    reward.m_tianshanxuelian = message->getInt32();
    reward.m_jingli = message->getInt32();
}
