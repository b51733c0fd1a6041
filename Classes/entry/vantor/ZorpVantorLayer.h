// The publisher's paid membership: the player's membership level, the two daily member gifts,
// the way to the publisher's payment page and the membership's introduction.
#pragma once

#include <string>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameImageLayer.h"
#include "common/RequestBook.h"
#include "entry/vantor/VantorMessages.h"

class UIButtonObject;

class ZorpVantorLayer : public GameImageLayer {
public:
    enum ButtonTag { kBuyTag = 0, kGift1Tag = 1, kGift2Tag = 2, kIntroTag = 3 };
    static constexpr int kPanelTag = 100;
    static constexpr const char* kBuyQuestion = "特权开通如果没有及时获得权限，请重新登录";
    static constexpr const char* kIntroTitle = "特权介绍";
    // The publisher's payment page and the values it is opened with.
    static constexpr const char* kPayPage = "https://pay.wuxia.example/h5/index.shtml";
    static constexpr const char* kProductCode = "wuxia_vip";
    static constexpr const char* kPlatform = "android";
    static constexpr const char* kAppId = "10086";

    static ZorpVantorLayer* create();
    bool init() override;
    bool isFull() override { return false; }

    void requestOpenLayer();
    void onButtonCallBack(engine::Ref* sender, uint32_t controlEvent);
    void onGoBuyVantor(bool confirmed);
    void onMsg(InputMessage* message);
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent);

    const std::string& introText() const { return m_introText; }
    UIButtonObject* button(int tag) const;
    // The address the buy button opens.
    static std::string payPageAddress();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawPanel();
    void drawStatus(engine::Node* panel);
    void onState(InputMessage* message);

    std::string m_introText;
    MessageHandlers m_handlers{this};
    // The states this window asked for: a closed window's late state, older than a gift taken
    // since, never opens that gift again. A gift's late reward is still told wherever it lands.
    RequestBook<bool> m_stateAsks{msg::kVantorState};
};
