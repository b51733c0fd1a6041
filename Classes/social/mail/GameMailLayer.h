// The mail window: the inbox five mails a page, reading a mail, deleting checked mails or the
// whole inbox, writing to a named player and answering a player's mail. It keeps the page shown
// and the mails read while it is open.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"
#include "social/mail/MailMessages.h"

class GameMailListLayer;
class GameMailWriteLayer;

class GameMailLayer : public GameDialogBaseLayer {
public:
    static constexpr int kInboxTab = 0;
    static constexpr int kWriteTab = 1;

    // With a recipient (even an empty one) the window opens on a new letter to that player;
    // without, on the inbox.
    static GameMailLayer* create(const char* recipient);
    bool init(const char* recipient) { return initLayer(recipient); }
    virtual bool initLayer(const char* recipient);

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual void onMsg(InputMessage* message);

    // For the panels.
    void menuMailItemCilckCallback(long long mailId);
    void controlDeleteCheckedCallback(engine::Ref* sender, uint32_t event);
    void controlBackCilckCallback(engine::Ref* sender, uint32_t event);
    void controlReplayCallback(engine::Ref* sender, uint32_t event);

    GameMailListLayer* inbox() const { return m_inbox; }
    GameMailWriteLayer* writer() const { return m_writer; }

    std::vector<MailDetailDto> m_readCache;
    std::vector<MailDetailDto> m_pageMails;
    std::vector<std::string> m_checkedIds;
    MailDetailDto m_currentMail;

private:
    void showMail(const MailDetailDto& mail);

    GameMailListLayer* m_inbox = nullptr;    // a tab's panel
    GameMailWriteLayer* m_writer = nullptr;  // a tab's panel
    MessageHandlers m_handlers{this};
};
