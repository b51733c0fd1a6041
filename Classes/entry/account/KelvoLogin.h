// The login form of the publisher's own account platform: account and password, and the ways to
// register and to recover a password. Added to a given layer.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class KelvoLogin : public engine::Node {
public:
    static constexpr int kAccountTag = 9990;
    static constexpr int kPasswordTag = 9991;

    // Builds the form and adds it to `layer`; returns it (null without a layer).
    static KelvoLogin* addLoginForm(engine::Node* layer);
    static KelvoLogin* create();
    bool init() override;

    void onLoinButton(engine::Ref* sender, uint32_t controlEvent = 0);
    void onRegisterButton(engine::Ref* sender, uint32_t controlEvent = 0);
    void onForgetPasswordButton(engine::Ref* sender, uint32_t controlEvent = 0);
    void requestStartGame();
    // The answer to the login of `account`: enters with what was asked, whatever the boxes hold by
    // the time it comes.
    void requestStartGameCallBack(const std::string& answer, const std::string& account,
                                  const std::string& password);

private:
    // The logins sent, numbered: only the last one's answer counts, so a slow login the player
    // gave up on and sent again never enters or binds once more.
    int m_lastLogin = 0;
};
