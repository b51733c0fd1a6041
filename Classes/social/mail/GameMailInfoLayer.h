// The reading panel of the mail window: sender, subject and the content with its live links; a
// player's name link in it shows that player's card.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "base/TextEvent.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "social/chat/ChatMessages.h"
#include "social/mail/MailMessages.h"

class GameMailLayer;

class GameMailInfoLayer : public engine::Layer, public GameLabelTTFEventCallBack {
public:
    static GameMailInfoLayer* create(const MailDetailDto& mail, engine::Size size, GameMailLayer* window);
    using engine::Layer::init;
    bool init(const MailDetailDto& mail, engine::Size size, GameMailLayer* window);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);
    void onEvenCallBack(TextEvent& event) override;
    void controlColsePlayerCallback(engine::Ref* sender, uint32_t event);

    const MailDetailDto& mail() const { return m_mail; }

private:
    void draw();

    MailDetailDto m_mail;
    engine::Vec2 m_linkPoint{0, 0};
    engine::WeakRef<GameMailLayer> m_window;
    MessageHandlers m_handlers{this};
    // The cards this mail's links asked for: a card asked from a mail closed since is not this one's.
    RequestBook<std::string> m_cardAsks{msg::kPlayerCard};
    LinkKeys m_links{this};
};
