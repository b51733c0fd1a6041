// Asks the publisher's account platform to mail a forgotten password.
#pragma once

#include "common/GameDialogBase.h"

class KelvoUserForgetPassword : public GameDialogBase {
public:
    static constexpr float kWidth = 454;
    static constexpr float kHeight = 218;
    static constexpr const char* kTitle = "找回密码";

    static KelvoUserForgetPassword* create();
    bool init() override;
    bool isFull() override { return false; }

    void pressedButton(engine::Ref* sender, uint32_t controlEvent = 0);
    void requestForgetPasswordCallBack(const std::string& answer);
};
