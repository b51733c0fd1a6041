/*
 * Ties the mail window's panels together around the data they share. The inbox fills the window's
 * page of headers and its set of checked ids through pointers, and calls back to open a row or
 * delete the checked mails. Opening shows a mail from m_readCache or asks for it, and onMsg stores
 * the answer before showMail puts up the reading panel. A finished delete marks the inbox's page
 * stale and returns to that tab.
 */
#include "social/mail/GameMailLayer.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "social/mail/GameMailInfoLayer.h"
#include "social/mail/GameMailListLayer.h"
#include "social/mail/GameMailWriteLayer.h"

GameMailLayer* GameMailLayer::create(const char* recipient) {
    return engine::create<GameMailLayer>(recipient);
}

bool GameMailLayer::initLayer(const char* recipient) {
    if (!initDialogBaseLayer("邮件", kListTypeFull)) return false;
    m_handlers.on({msg::kMailRead, msg::kMailDelete}, &GameMailLayer::onMsg);
    engine::Size size = getContentPanelSize();
    m_inbox = GameMailListLayer::create(&m_pageMails, &m_checkedIds, size);
    // The inbox keeps these callbacks, so they hold the window weakly; lock() then keeps it alive
    // for the length of the call.
    engine::WeakRef<GameMailLayer> self(this);
    m_inbox->m_onOpen = [self](long long id) {
        if (engine::RefPtr<GameMailLayer> window = self.lock()) window->menuMailItemCilckCallback(id);
    };
    m_inbox->m_onDeleteChecked = [self] {
        if (engine::RefPtr<GameMailLayer> window = self.lock())
            window->controlDeleteCheckedCallback(nullptr, 0);
    };
    m_writer = GameMailWriteLayer::create(size, recipient, nullptr);
    setInitListItems({{"收件箱", m_inbox}, {"写信件", m_writer}});
    initShowPanelByIndex(recipient ? kWriteTab : kInboxTab);
    if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_newMailFlag = false;
    return true;
}

void GameMailLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameMailLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kMailRead: {
            MailDetailDto mail;
            readMailDetail(mail, message);
            // An answer that ends too early leaves the mail half read, so it goes neither to the
            // cache nor to the screen.
            if (message->overrun()) return;
            m_readCache.push_back(mail);
            for (MailDetailDto& header : m_pageMails) {
                if (header.mailId != mail.mailId) continue;
                header = mail;
                // Read now, so its row turns white on the inbox.
                header.isRead = true;
            }
            showMail(mail);
            break;
        }
        case msg::kMailDelete:
            GameScene::popMessage("删除成功");
            // Cleared before the tab is shown, since the inbox decides on entering whether to draw
            // its kept page or ask again.
            if (m_inbox) m_inbox->m_hasData = false;
            showPanel(kInboxTab);
            break;
        default:
            break;
    }
}

void GameMailLayer::menuMailItemCilckCallback(long long mailId) {
    // The opened mail becomes the only checked one, so the reading panel's delete button removes
    // just this mail.
    m_checkedIds = {fmt::sprintf("%lld", mailId)};
    auto cached = std::find_if(m_readCache.begin(), m_readCache.end(),
                               [mailId](const MailDetailDto& mail) { return mail.mailId == mailId; });
    if (cached != m_readCache.end()) {
        showMail(*cached);
        return;
    }
    sendLocked(msg::kMailRead, mailId);
}

void GameMailLayer::showMail(const MailDetailDto& mail) {
    // A reply takes its recipient and subject from this copy.
    m_currentMail = mail;
    setShowPanelLayer(GameMailInfoLayer::create(mail, getContentPanelSize(), this));
}

void GameMailLayer::controlDeleteCheckedCallback(engine::Ref*, uint32_t) {
    std::string ids;
    for (const std::string& id : m_checkedIds) {
        // Ids 7 and 9 give ",7,9", and the first comma is cut below; with nothing checked no
        // request is sent. The cached copies go before the answer, so a mail that was not deleted
        // is asked for again when opened.
        ids += "," + id;
        auto cached = std::find_if(m_readCache.begin(), m_readCache.end(), [&id](const MailDetailDto& mail) {
            return fmt::sprintf("%lld", mail.mailId) == id;
        });
        if (cached != m_readCache.end()) m_readCache.erase(cached);
    }
    if (!ids.empty()) ids.erase(0, 1);
    if (!ids.empty()) sendLocked(msg::kMailDelete, ids);
}

void GameMailLayer::controlBackCilckCallback(engine::Ref*, uint32_t) {
    m_checkedIds.clear();
    showPanel(kInboxTab);
}

void GameMailLayer::controlReplayCallback(engine::Ref*, uint32_t) {
    if (!m_writer) return;
    // Filled in before the tab is shown, because the writing panel reads them when it draws itself
    // on entering.
    m_writer->setWirteName(m_currentMail.senderName.c_str());
    m_writer->setSubject(("回复:" + m_currentMail.subject).c_str());
    showPanel(kWriteTab);
}
