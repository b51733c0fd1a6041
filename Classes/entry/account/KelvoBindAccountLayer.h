// Binds the game account to an account of the publisher's own platform: registering a new one
// and binding it, or binding one the player already has. One dialog, two modes.
#pragma once

#include "common/GameDialogBase.h"

class KelvoBindAccountLayer : public GameDialogBase {
public:
    enum Mode { kRegisterAndBind = 2, kBindExisting = 1 };
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;
    static constexpr const char* kTitle = "绑定帐号";

    // Opens in register-and-bind mode; the caller pushes it.
    static KelvoBindAccountLayer* create();
    bool init() override;
    bool isFull() override { return false; }

    // The switch button: tag 1 rebuilds the dialog for an existing account, tag 2 for a new one.
    void chageContent(engine::Ref* sender, uint32_t controlEvent = 0);
    void onRegisterCLick(engine::Ref* sender, uint32_t controlEvent = 0);
    void onBindCLick(engine::Ref* sender, uint32_t controlEvent = 0);
    void requestRegisterStartGameCallBack(const std::string& answer, bool bind);

    Mode mode() const { return m_mode; }
    engine::Node* form() const { return m_form; }

private:
    void build(Mode mode);

    Mode m_mode = kRegisterAndBind;
    engine::Node* m_form = nullptr;  // child
};
