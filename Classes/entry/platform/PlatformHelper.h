// The platform facade the rest of the game calls: the publisher's login, logout, update check and
// sharing (through the publisher bridge), the recharge order road, and the Java part's picture
// functions. Made on first use, at the latest by the login cover, and destroyed with it.
#pragma once

#include <string>

#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

class InputMessage;

class PlatformHelper : public engine::Ref {
public:
    // The order road's messages.
    static constexpr int kPurchaseMsg = 1000072;
    static constexpr int kOrderSubmittedMsg = 1000001;
    static constexpr int kOrderStatusMsg = 1000002;
    // The child of the target node that the Java part reveals once a picture has been picked.
    static constexpr int kRevealedButtonTag = 1111;
    static constexpr int kPayIdle = -1;
    static constexpr int kPaySubmitted = 0;
    // The file a picked picture is written to, in the writable folder.
    static constexpr const char* kPictureFile = "tmpfile.jpg";

    // Made on the first call; making it registers the order messages.
    static PlatformHelper* SharedInstance();
    // The facade if it exists, else null.
    static PlatformHelper* current();
    // Releases the facade (its order messages go with it) and the publisher bridge.
    static void Destroy();
    bool init();

    // The node whose child tagged 1111 the Java part may reveal; held weakly, null clears it.
    virtual engine::Node* getTarget() { return m_target.get(); }
    virtual void setTarget(engine::Node* target) { m_target = target; }

    void Init() {}
    void CheckUpdate();
    void Login();
    // The update check went through: on to the login.
    void Platform_CheckUpdateFinish() { Login(); }
    void Logout();
    void EnterPlatform();
    void ExitSDK() {}
    void Pause() {}

    // ---- Orders ----
    // Asks the server for an order for the goods; its answer starts the publisher's payment.
    // The price is the server's business and is not sent.
    void Buy(int goodsId, int amount);
    // The recharge window the orders were asked from has gone: orders still to come are the
    // player's no more, and none of them goes to the payment.
    void forgetOrders() { m_purchases.forget(); }
    void RequestServerPayStatus();
    void RequestUncheckedOrder(const std::string& orderSerial, int goodsId);
    void SetReceipt(const std::string& receipt) { m_receipt = receipt; }
    void PayFailed();
    void onMsg(InputMessage* message);
    const std::string& orderSerial() const { return m_strOrderSerial; }
    int payState() const { return m_payState; }
    int goodsId() const { return m_goodsId; }

    // ---- Pictures ----
    void pickImage();
    void lookImage();
    // Writes the picked picture to the writable folder and returns the file's path, with its byte
    // count in `size`; "" with `size` untouched when the Java part cannot hand one over.
    std::string GetImagePath(int& size);
    // Pictures of this many bytes or more are too large to attach.
    static constexpr int kPictureSizeLimit = 61441;
    // Shows and enables the target's button tagged 1111, if there is one.
    void revealTargetButton();

    // ---- Calls of other editions that have nothing to do here ----
    void CheckUncheckedRecord() {}
    void UserFeedBack() {}
    void EnterBBS() {}
    void SetPayUserInfo(const std::string&, const std::string&, const std::string&, const std::string&) {}
    void SetUserServerId(int) {}
    void Buy(const std::string&, const std::string&, const std::string&, int, int) {}
    std::string GetSid() { return {}; }

private:
    void onPurchase(InputMessage* message);
    void onOrderSubmitted(InputMessage* message);
    void onOrderStatus(InputMessage* message);

    std::string m_strOrderSerial;
    std::string m_receipt;
    int m_payState = kPayIdle;
    int m_goodsId = 0;
    engine::WeakRef<engine::Node> m_target;
    MessageHandlers m_handlers{this};
    // The orders asked for, numbered: only the one asked last goes to the payment, so an order the
    // player gave up on and bought something else since is never put to him to pay.
    RequestBook<int> m_purchases{kPurchaseMsg};
    int m_lastPurchase = 0;
};
