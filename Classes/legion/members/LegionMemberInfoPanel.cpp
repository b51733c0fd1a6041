/*
 * Shows one legion member's details in a configured window and lets the player send that member a
 * friend request. initLayer draws everything once from the record and keeps only the member's id,
 * which controlAddFriend needs later. m_requestSent limits the panel to one request.
 */
#include "legion/members/LegionMemberInfoPanel.h"

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "legion/window/LegionMessages.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"

LegionMemberInfoPanel* LegionMemberInfoPanel::create(const LegionMemberDto& member) {
    return engine::create<LegionMemberInfoPanel>(member);
}

bool LegionMemberInfoPanel::initLayer(const LegionMemberDto& member) {
    if (!initWithConfig("成员信息", kWidth, kHeight, true)) return false;
    m_memberId = member.m_memberId;
    float top = kHeight - 100;
    const char* captions[] = {"名称", "称号", "旗号", "位置", "签名"};
    // The values pair with the captions by position. The null entry leaves the sign's caption
    // bare, as its text goes in the box below.
    const std::string* values[] = {&member.m_memberName, &member.m_memberTexts[1], &member.m_memberTexts[3],
                                   &member.m_memberTexts[2], nullptr};
    for (int i = 0; i < 5; ++i) {
        float y = top - 40 * i;
        look::captionValue(this, captions[i], values[i] ? *values[i] : std::string(), 80 - 4, y);
    }
    // Just under the caption, clear of the button.
    float signTop = top - 40 * 4 - 8;
    engine::Node* box = look::framedBox(this, {kWidth - 120, 170}, {60, signTop - 170});
    engine::Label* sign =
        place::label(box, member.m_memberText5, place::kTextSize, {.position = {5, 165}, .anchor = {0, 1}});
    // Leaves a margin of 5 on each side: the box is kWidth - 120 by 170, the text kWidth - 130 by
    // 160.
    sign->setDimensions({kWidth - 130, 160});
    m_friendButton =
        UIButtonObject::createDefault(this, &LegionMemberInfoPanel::controlAddFriend, "添加好友");
    m_friendButton->setPosition(kWidth / 2, 50);
    GameLayerManager* manager = GameLayerManager::instance();
    // Players can't befriend themselves. Without a manager the own id is unknown and the button
    // stays enabled.
    m_friendButton->setEnabled(!manager || manager->m_userData.m_userId != m_memberId, "");
    addChild(m_friendButton, 2);
    return true;
}

void LegionMemberInfoPanel::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void LegionMemberInfoPanel::controlAddFriend(engine::Ref*, uint32_t) {
    if (m_requestSent) {
        GameScene::popMessage("已经发送好友申请");
        return;
    }
    // A missing id is refused before the flag is set, so it doesn't count as a sent request.
    if (m_memberId <= 0) {
        GameScene::popMessage("没有找到该玩家");
        return;
    }
    GameScene::popMessage("发送好友申请");
    // Set on sending, without waiting for an answer, so another tap only repeats the notice.
    m_requestSent = true;
    sendUnlocked(msg::kFriendRequest, m_memberId);
}
