// The personal-info window: the player's head, nickname, VIP level, copper, cultivation and
// protection time, the official title held and the next one. From here the player renames, buys
// eight more hours of peace, collects the day's salary and donates cultivation for prestige. The
// server decides everything: after each action the window asks for its state again and redraws
// from the answer.
#pragma once

#include <optional>
#include <string>

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "entry/userinfo/UserInfoMessages.h"

class UIButtonObject;
class UIPanelBox;

class GameUserInfoLayer : public GameDialogBase {
public:
    // What each redraw replaces; the notes beside the salary and donation buttons share one tag.
    static constexpr int kUpperPanelTag = 10000;
    static constexpr int kCurrentPanelTag = 10001;
    static constexpr int kFartherPanelTag = 10002;
    static constexpr int kNoteTag = 10003;

    static GameUserInfoLayer* create(const std::string& headImage);
    bool initLayer(const std::string& headImage);
    bool isFull() override { return false; }

    virtual void onMsg(InputMessage* message);
    // Draws everything that follows the last state reply.
    void drawPanelByCacheData();

    // ---- Buttons ----
    void buttonPeaceCallBack(engine::Ref* sender, uint32_t event);
    void buttonPodiumCallBack(engine::Ref* sender, uint32_t event);
    void buttonDonateCallBack(engine::Ref* sender, uint32_t event);
    void amendNameBtnCallBack(engine::Ref* sender, uint32_t event);
    // A paid-membership button this window does not show.
    void vantorBtnCallBack() {}

    // ---- Answers ----
    void dialogPeaceCallBack(bool ok);
    // The copper-cap question: yes opens the talents, whose main talent raises the cap.
    void dialogUpTanletOKCallBack(bool ok);
    // The nickname box: no text when it was closed.
    void callfuncGameDialogConfirm(engine::Node* dialog, std::optional<std::string> text);
    // The rename price question.
    void closeDialogCallBack(bool ok);
    // The donation wait is over.
    void callbackCdOverCallBack();

    const UserInfo& info() const { return m_info; }
    UIButtonObject* peaceButton() const { return m_peaceBtn; }
    UIButtonObject* salaryButton() const { return m_salaryBtn; }
    UIButtonObject* donateButton() const { return m_donateBtn; }

    bool onTouchBegan(engine::Touch*) override { return true; }
    void registerWithTouchDispatcher() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    UIButtonObject* addActionButton(const char* caption, engine::Vec2 at,
                                    void (GameUserInfoLayer::*handler)(engine::Ref*, uint32_t));
    void removeDrawn();
    void drawUpperPanel();
    void drawCurrentPanel();
    void drawFartherPanel();
    UIPanelBox* drawTitlePanel(const OfficialTitle& title, bool current, float x, int tag);
    void drawSalaryState();
    void drawDonationState();
    void requestInfo();
    bool salaryReachesCap() const;

    MessageHandlers m_handlers{this};
    // The states this window asked for: a closed window's late state, older than what the player
    // did since, never redraws the next one. An action's late result is still told wherever it
    // lands, since it names what was done.
    RequestBook<bool> m_infoAsks{msg::kUserInfo};
    // The purchases out: peace and a new nickname are not bought again until answered or given up.
    RequestBook<bool> m_peaceAsks{msg::kPeaceMode};
    RequestBook<bool> m_renameAsks{msg::kRename};
    std::string m_headImage;
    UserInfo m_info;
    UIButtonObject* m_donateBtn = nullptr;  // children
    UIButtonObject* m_salaryBtn = nullptr;
    UIButtonObject* m_peaceBtn = nullptr;
    std::string m_rename;
    float m_contentWidth = 0;
    float m_contentHeight = 0;
};
