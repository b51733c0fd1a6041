// Registers a new account of the publisher's own platform and enters the game with it.
#pragma once

#include "common/GameDialogBase.h"

class KelvoUserRegister : public GameDialogBase {
public:
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;
    static constexpr const char* kTitle = "注册帐号";

    static KelvoUserRegister* create();
    bool init() override;
    bool isFull() override { return false; }

    void onRegisterCLick(engine::Ref* sender, uint32_t controlEvent = 0);
    void requestRegisterStartGameCallBack(const std::string& answer);
};
