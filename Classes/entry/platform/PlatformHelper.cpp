/*
 * Passes login, logout, update check and sharing to ZorpHelper, and runs the recharge orders
 * itself. Buy asks the server for an order, the answer starts the payment, and later pushes report
 * the order as submitted and then settled. The order serial, goods id and pay state are members
 * shared by these steps. Pictures are fetched from the Java activity and written to a file.
 */
#include "entry/platform/PlatformHelper.h"

#include <filesystem>
#include <fstream>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "base/OutputMessage.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/resources/FileUtils.h"
#include "engine/widgets/Control.h"
#include "entry/platform/JavaActivity.h"
#include "entry/platform/ZorpHelper.h"
#include "entry/recharge/GameRechargeLayer.h"

namespace {
engine::RefPtr<PlatformHelper> g_helper;
constexpr float kToastSize = 19.8f;
}  // namespace

PlatformHelper* PlatformHelper::SharedInstance() {
    if (!g_helper) g_helper = engine::create<PlatformHelper>();
    return g_helper.get();
}

PlatformHelper* PlatformHelper::current() {
    return g_helper.get();
}

void PlatformHelper::Destroy() {
    // The handlers go at once, even while this frame's pool still holds the facade.
    if (g_helper) g_helper->m_handlers.clear();
    g_helper = nullptr;
    // Outside the null check, so the bridge is released even if the facade was never made.
    ZorpHelper::Destroy();
}

bool PlatformHelper::init() {
    // The order pushes come whether or not the recharge window is open.
    m_handlers.on({kPurchaseMsg, kOrderSubmittedMsg, kOrderStatusMsg}, &PlatformHelper::onMsg);
    return true;
}

void PlatformHelper::CheckUpdate() {
    ZorpHelper::ShareInstance()->CheckUpdate();
}

void PlatformHelper::Login() {
    ZorpHelper::ShareInstance()->Login();
}

void PlatformHelper::Logout() {
    ZorpHelper::ShareInstance()->Logout();
}

void PlatformHelper::EnterPlatform() {
    ZorpHelper::ShareInstance()->EnterPlatform();
}

// ---- Orders ----

void PlatformHelper::Buy(int goodsId, int amount) {
    m_goodsId = goodsId;
    // Each request gets the next number. After two purchases m_lastPurchase is 2, so an answer
    // that belongs to request 1 is dropped in onPurchase and one for request 2 goes on to the
    // payment.
    m_purchases.ask(++m_lastPurchase, [goodsId] {
        OutputMessage* message = OutputMessage::CreateOutputMessage(kPurchaseMsg, kPurchaseMsg);
        // The login texts are read when the message is built, and go out in this fixed order ahead
        // of the goods id.
        for (const std::string& text :
             {ZorpHelper::getOpenID(), ZorpHelper::getToken(), ZorpHelper::getPayToken(), ZorpHelper::getPf(),
              ZorpHelper::getPfkey()})
            message->putUTF8String(text);
        message->putInt32(goodsId);
        message->Send();
    });
}

void PlatformHelper::RequestServerPayStatus() {
    OutputMessage* message = OutputMessage::CreateOutputMessage(kOrderStatusMsg);
    message->putUTF8String(m_strOrderSerial);
    message->putUTF8String(m_receipt);
    message->Send();
}

void PlatformHelper::RequestUncheckedOrder(const std::string& orderSerial, int goodsId) {
    // The serial must be stored first, because RequestServerPayStatus takes it from the member.
    m_strOrderSerial = orderSerial;
    m_goodsId = goodsId;
    RequestServerPayStatus();
}

void PlatformHelper::PayFailed() {
    m_payState = kPayIdle;
    GameScene::popMessage("充值失败!!!", kToastSize);
}

void PlatformHelper::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case kPurchaseMsg:
            onPurchase(message);
            break;
        case kOrderSubmittedMsg:
            onOrderSubmitted(message);
            break;
        case kOrderStatusMsg:
            onOrderStatus(message);
            break;
    }
}

void PlatformHelper::onPurchase(InputMessage* message) {
    // Checked before any field is read, so a stale answer can't overwrite the current order
    // serial.
    if (m_purchases.answer() != m_lastPurchase) return;
    m_strOrderSerial = message->getUTF8String();
    std::string payParams = message->getUTF8String();
    ZorpHelper::ShareInstance()->Buy(m_strOrderSerial, payParams);
}

void PlatformHelper::onOrderSubmitted(InputMessage* message) {
    m_strOrderSerial = message->getUTF8String();
    // kPaySubmitted is 0 and idle is -1; don't confuse it with the state 0 in the server's status
    // message, which means failure.
    m_payState = kPaySubmitted;
    GameScene::popMessage("已提交订单，请耐心等待...", kToastSize);
}

void PlatformHelper::onOrderStatus(InputMessage* message) {
    // The order is settled either way, so the pay state returns to idle before the outcome is
    // known.
    m_payState = kPayIdle;
    // All five numbers are read before the branch, because fields come off the message in order
    // and the failure text follows them.
    int state = message->getInt32();
    int received = message->getInt32();
    int goldNow = message->getInt32();
    int totalBought = message->getInt32();
    int vipLevel = message->getInt32();
    // State 0 is the failed payment.
    if (state == 0) {
        GameScene::popMessage(message->getUTF8String(), kToastSize);
        return;
    }
    GameDialog::create(fmt::sprintf("充值成功！获得<font color='#ffff00'>%d</font>元宝", received), nullptr,
                       GameDialog::Callback(), false, "提示");
    if (GameLayerManager* manager = GameLayerManager::instance()) {
        // The server sends new totals, not increments, so they are assigned. With 100 gold and 60
        // received, goldNow would be 160.
        manager->m_userData.m_gold = goldNow;
        manager->m_userData.m_rechargeTotal = totalBought;
        manager->m_userData.m_vipLevel = vipLevel;
    }
    // The push may arrive with the recharge window closed, and then only the player data changes.
    if (GameRechargeLayer* window = GameRechargeLayer::SharedInstance()) window->refresh();
}

// ---- Pictures ----

void PlatformHelper::pickImage() {
    javapart::callOnActivity("askImage", "()V");
}

void PlatformHelper::lookImage() {
    javapart::callOnActivity("lookupImage", "()V");
}

std::string PlatformHelper::GetImagePath(int& size) {
    namespace fs = std::filesystem;
    auto bytes = engine::javaBytes(javapart::callOnActivity("getBitmapByte", "()[B"));
    if (!bytes) return {};
    fs::path file = fs::path(engine::FileUtils::instance().writablePath()) / kPictureFile;
    std::error_code ignored;
    // The stream below appends, so the old file has to go first. Otherwise a 5000-byte picture
    // after a 3000-byte one would give an 8000-byte file while size says 5000. The error code
    // keeps a missing file from throwing.
    fs::remove(file, ignored);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    size = static_cast<int>(bytes->size());
    return file.string();
}

void PlatformHelper::revealTargetButton() {
    // The strong reference keeps the node alive until the button is shown; it is null once the
    // target has gone.
    engine::RefPtr<engine::Node> target = m_target.lock();
    if (!target) return;
    auto* button = dynamic_cast<engine::Control*>(target->getChildByTag(kRevealedButtonTag));
    if (!button) return;
    button->setVisible(true);
    button->setEnabled(true);
}
