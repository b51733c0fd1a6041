#include "entry/cover/LoginUserDataReader.h"

#include "base/InputMessage.h"
#include "common/records/LoginUserData.h"

void readLoginUserData(LoginUserData& u, InputMessage* m) {
    u.m_userId = m->getInt64();
    u.m_nickName = m->getUTF8String();
    u.m_roleModelId = m->getInt32();
    u.m_level = m->getInt32();
    u.m_vipLevel = m->getInt32();
    u.m_gold = m->getInt32();
    u.m_coin = m->getInt32();
    u.m_coinLimit = m->getInt32();
    u.m_energy = m->getInt32();
    u.m_energyMax = m->getInt32();
    u.m_hpPack = m->getInt32();
    u.m_spareInt1 = m->getInt32();
    u.m_reputation = m->getInt32();
    u.m_spareText1 = m->getUTF8String();
    u.m_forceId = m->getInt32();
    u.m_forceName = m->getUTF8String();
    u.m_areaId = m->getInt32();
    u.m_spareText2 = m->getUTF8String();
    u.m_cultivation = m->getInt32();
    u.m_headImage = m->getUTF8String();
    u.m_legionId = m->getInt32();
    u.m_guideStep = m->getUTF8String();
    u.m_trumpet = m->getInt32();
    u.m_spareText3 = m->getUTF8String();
    u.m_skipFightVip = m->getInt32();
    u.m_rechargeTotal = m->getInt32();
    u.m_rechargeMonth = m->getInt32();
    u.m_renameCost = m->getInt32();
    u.m_membershipLevel = m->getInt32();
}
