/*
 * Shows the player's state from one cached reply and sends the window's four actions. Entering the
 * window registers the handlers and asks for the state; the reply fills m_info, and the drawing
 * methods rebuild the panels and notes from it. An action's reply shows a toast and asks for the
 * state again, so the window never works out an action's result itself. The three action buttons
 * are made once and only switched on or off by a redraw. Peace and renaming go through questions
 * first, and their request books stop a second purchase while one is out.
 */
#include "entry/userinfo/GameUserInfoLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>

#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "base/GameSession.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/util/TextFunctions.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "general/talent/GameGeniusLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeLabel.h"

namespace {

constexpr const char* kTitle = "个人信息";
constexpr float kWidth = 694;
constexpr float kHeight = 518 + 105;
constexpr int kButtonZ = 3;
constexpr int kPortraitZ = 1;
constexpr const char* kPortraitFrame = "slt_r.png";
constexpr engine::Vec2 kPortraitAt{347, 230};

constexpr float kSmall = 19.8f;
constexpr float kHeading = 31.8f;
constexpr engine::Color3B kCaptionColor{220, 220, 150};
constexpr engine::Color3B kGrey{166, 166, 166};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
// Rich-text colour numbers, written "#%#X" as the texts have always carried them.
constexpr int kHighlight = 0xFF00;
// The # flag in the format adds a 0X prefix, so this colour reads #0XFF7F00 in the finished text.
constexpr int kPriceColor = 0xFF7F00;
constexpr int kHoursColor = 0xFFFF00;

// The input box's own limit. The limit of 6 below applies later, to the formatted name, so a name
// that is too long is refused with a toast and not cut while typing.
constexpr int kNicknameMaxInput = 60;
constexpr int kNicknameMaxChars = 6;
// The shortest wait that still gives a whole second after the division by 1000: 999 ms would start
// a countdown at 0.
constexpr long long kMinCountdownMillis = 1000;

void toast(const std::string& text) {
    GameScene::popMessage(text, kSmall);
}

// A caption right-aligned at x with its value box starting 10 points to its right.
void captionWithValue(engine::Node* panel, std::string_view caption, const std::string& value, float x,
                      float y) {
    place::label(panel, caption, place::kTextSize, {.position = {x, y}, .anchor = {1, 0.5f}}, kCaptionColor);
    auto* box = GameTTFLabelTextSprite::create(value, false);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(x + 10, y);
    panel->addChild(box);
}

// Whether a request of this book's message is out, from this window or from one closed since: the
// wait's end tells the player to try again, and a purchase made again meanwhile is paid twice.
bool anyOut(const RequestBook<bool>& asks) {
    // The book knows only this window's requests, and a reopened window starts with a new one. The
    // session's turn covers a request left by the closed window; without a session the book alone
    // decides.
    GameSession* session = GameSession::current();
    return asks.awaiting() || (session && !session->turnFree(asks.msgId()));
}

// Takes seconds, not milliseconds; a negative time counts as 0.
UITimeLabel* countdown(long long seconds, std::string_view overText, engine::Color3B color) {
    UITimeLabel* label = UITimeLabel::create(std::max(0LL, seconds), overText);
    label->setFontSize(kSmall);
    label->setColor(color);
    return label;
}

}  // namespace

GameUserInfoLayer* GameUserInfoLayer::create(const std::string& headImage) {
    auto* layer = engine::create<GameUserInfoLayer>();
    if (!layer || !layer->initLayer(headImage)) return nullptr;
    return layer;
}

bool GameUserInfoLayer::initLayer(const std::string& headImage) {
    if (!initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    // The head image and the content size must be set before the first draw, which builds the
    // picture's path and places the panels from them.
    m_headImage = headImage;
    engine::Size content = getInContentSize();
    m_contentWidth = content.width;
    m_contentHeight = content.height;
    // The three buttons must exist before the first draw, which switches them on or off without a
    // null check.
    m_peaceBtn =
        addActionButton("和平模式", {100, m_contentHeight - 125}, &GameUserInfoLayer::buttonPeaceCallBack);
    m_salaryBtn = addActionButton("领取俸禄", {100, 50}, &GameUserInfoLayer::buttonPodiumCallBack);
    m_donateBtn = addActionButton("捐献修为", {430, 50}, &GameUserInfoLayer::buttonDonateCallBack);
    // Draws the empty state so that the window has its panels before the reply comes. It has to
    // precede the disabling below, since each draw enables the peace button.
    drawPanelByCacheData();
    // The buttons wait for the server's word on what is allowed today.
    for (UIButtonObject* b : {m_peaceBtn, m_salaryBtn, m_donateBtn}) b->setEnabled(false, {});
    place::sprite(this, kPortraitFrame, {.position = kPortraitAt, .z = kPortraitZ});
    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

UIButtonObject* GameUserInfoLayer::addActionButton(const char* caption, engine::Vec2 at,
                                                   void (GameUserInfoLayer::*handler)(engine::Ref*,
                                                                                      uint32_t)) {
    UIButtonObject* button = UIButtonObject::createDefault(this, handler, caption);
    button->setPosition(at);
    // Added without a tag, so removeDrawn leaves the buttons alone, and above the panels, which
    // are added again at z 0 on each redraw.
    addChild(button, kButtonZ);
    return button;
}

void GameUserInfoLayer::registerWithTouchDispatcher() {
    // Swallowing at 0: nothing beneath the window takes a touch that lands on it.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

void GameUserInfoLayer::onEnter() {
    GameDialogBase::onEnter();
    setTouchEnabled(true);
    // Registered before the request goes out, and on each entry, because onExit clears the
    // handlers.
    m_handlers.on({msg::kUserInfo, msg::kDonate, msg::kCollectSalary, msg::kPeaceMode, msg::kRename},
                  &GameUserInfoLayer::onMsg);
    requestInfo();
}

void GameUserInfoLayer::onExit() {
    m_handlers.clear();
    GameDialogBase::onExit();
}

void GameUserInfoLayer::requestInfo() {
    m_infoAsks.askLocked(true);
}

// ---- Replies ----

void GameUserInfoLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kUserInfo:
            // A state this window did not ask for is dropped unread, and m_info stays as it was.
            if (!m_infoAsks.answer()) return;
            readUserInfo(m_info, message);
            drawPanelByCacheData();
            // Must return and not break: the request after the switch would otherwise ask for a
            // new state after each state, without end.
            return;
        case msg::kCollectSalary:
            toast(fmt::sprintf("恭喜,获得%d铜钱", message->getInt32()));
            break;
        case msg::kDonate:
            toast(fmt::sprintf("捐赠成功,获得%d声望", message->getInt32()));
            break;
        case msg::kPeaceMode:
            // Closes the book's entry so that peace can be bought again. The result is ignored,
            // because a purchase made from an earlier window is announced too.
            m_peaceAsks.answer();
            toast("和平模式增加8小时");
            break;
        case msg::kRename:
            m_renameAsks.answer();
            toast("修改昵称成功");
            break;
        default:
            return;
    }
    requestInfo();
}

// ---- Drawing ----

void GameUserInfoLayer::removeDrawn() {
    // The note tag can be on several children at once, such as the salary note, the wait's caption
    // and its countdown, so all children with a tag must go.
    for (int tag : {kUpperPanelTag, kCurrentPanelTag, kFartherPanelTag, kNoteTag})
        removeAllChildrenByTag(tag);
}

void GameUserInfoLayer::drawPanelByCacheData() {
    // Comes first, or the new panels would pile up on the old ones.
    removeDrawn();
    drawUpperPanel();
    drawCurrentPanel();
    drawFartherPanel();
    // Peace has no daily limit in the state, so its button is on after each draw; the click
    // handler holds back a repeated purchase.
    m_peaceBtn->setEnabled(true, {});
    drawSalaryState();
    drawDonationState();
}

void GameUserInfoLayer::drawUpperPanel() {
    float m = borderWidth();
    UIPanelBox* panel = UIPanelBox::create(m_contentWidth - 4 * m, 170);
    panel->setPosition(2 * m, m_contentHeight - 165);
    addChild(panel, 0, kUpperPanelTag);
    float h = panel->contentSize().height;
    place::sprite(panel, "head/" + m_headImage + ".png", {.position = {40, h - 10}, .anchor = {0, 1}});
    UIButtonObject* rename =
        UIButtonObject::createDefault(this, &GameUserInfoLayer::amendNameBtnCallBack, "修改昵称");
    rename->setPosition(410, 150);
    panel->addChild(rename);

    // The nickname comes from the login data, because the state reply carries none. The other
    // values in this panel come from m_info.
    const LoginUserData& me = GameLayerManager::instance()->m_userData;
    captionWithValue(panel, "昵称", me.m_nickName, 230, 150);
    captionWithValue(panel, "VIP", fmt::sprintf("%d级", m_info.vipLevel), 230, 110);
    captionWithValue(panel, "铜钱", std::to_string(m_info.copper), 230, 70);
    captionWithValue(panel, "修为", std::to_string(m_info.cultivation), 450, 70);

    place::label(panel, "剩余保护时间:", kSmall, {.position = {300, 30}, .anchor = {1, 0.5f}}, kGrey);
    UITimeLabel* left = countdown(m_info.protection.secondsLeft(), "无", kGreen);
    left->setAnchorPoint({0, 0.5f});
    left->setPosition(310, 30);
    panel->addChild(left);
}

void GameUserInfoLayer::drawCurrentPanel() {
    drawTitlePanel(m_info.current, true, 2 * borderWidth(), kCurrentPanelTag);
}

void GameUserInfoLayer::drawFartherPanel() {
    drawTitlePanel(m_info.next, false, m_contentWidth / 2 + borderWidth(), kFartherPanelTag);
}

UIPanelBox* GameUserInfoLayer::drawTitlePanel(const OfficialTitle& title, bool current, float x, int tag) {
    // Leaves two borders at each side and between the two panels. With a content width of 680 and
    // a border of 10, each is 310 wide: the left one spans 20 to 330, the right one 350 to 660.
    float width = (m_contentWidth - 6 * borderWidth()) / 2;
    UIPanelBox* panel = UIPanelBox::create(width, 295);
    panel->setPosition(x, 80);
    addChild(panel, 0, tag);
    place::label(panel, current ? "当前称号" : "进阶称号", kHeading, {.position = {width / 2, 265}});
    struct Row {
        const char* caption;
        std::string value;
    };
    const Row rows[] = {
        {current ? "当前称号" : "进阶称号", title.name},
        {current ? "当前声望" : "进阶声望", std::to_string(title.prestige)},
        {current ? "当前俸禄" : "进阶俸禄", std::to_string(title.salary)},
        {"增加攻击", std::to_string(title.attack)},
        {"增加防御", std::to_string(title.defence)},
    };
    // Five rows, 40 apart, land at 225, 185, 145, 105 and 65. The note's top is at 42, so a sixth
    // row at 25 would run into it.
    float y = 225;
    for (const Row& row : rows) {
        captionWithValue(panel, row.caption, row.value, 120, y);
        y -= 40;
    }
    std::string note = current ? fmt::sprintf("当前每天减少%d威望", title.dailyLoss)
                               : fmt::sprintf("下一级每天减少%d威望", title.dailyLoss);
    GameLabelTTF* loss = GameLabelTTF::create(note, place::kFont, kSmall, width - 30);
    loss->setAnchorPoint({0, 1});
    loss->setPosition(20, 42);
    panel->addChild(loss);
    return panel;
}

void GameUserInfoLayer::drawSalaryState() {
    m_salaryBtn->setEnabled(!m_info.salaryCollected, {});
    if (!m_info.salaryCollected) return;
    place::label(this, "今天已领取俸禄", kSmall, {.position = {235, 50}, .tag = kNoteTag}, kGrey);
}

void GameUserInfoLayer::drawDonationState() {
    // A wait under a second is over already: no countdown that would end before it showed.
    if (!m_info.canDonate && m_info.donateWait.millisLeft() < kMinCountdownMillis) {
        // Both fields change together, so later draws take the offer branch too. The check sits in
        // the drawing so that a wait which ran out since the reply also counts as over.
        m_info.canDonate = true;
        m_info.donateWait = TimeLeft{};
    }
    m_donateBtn->setEnabled(m_info.canDonate, {});
    if (m_info.canDonate) {
        std::string text =
            fmt::sprintf("捐献<font color='#%#X'>%d修为</font>\n奖励<font color='#%#X'>%d声望</font>",
                         kHighlight, m_info.donateCultivation, kHighlight, m_info.donatePrestige);
        GameLabelTTF* offer = GameLabelTTF::create(text, place::kFont, kSmall, 160);
        offer->setAnchorPoint({0, 1});
        offer->setPosition(495.5f, 74);
        addChild(offer, 0, kNoteTag);
        return;
    }
    long long wait = m_info.donateWait.millisLeft();
    // Both start at their x: centred, the caption would sit half under the donate button and the
    // countdown over the caption.
    place::label(this, "剩余时间", kSmall, {.position = {495, 60}, .anchor = {0, 0.5f}, .tag = kNoteTag},
                 kGrey);
    // The division drops the fraction: 61,500 ms starts the countdown at 61.
    UITimeLabel* left = countdown(wait / 1000, "可捐赠", kRed);
    left->setTimeOverCallback(this, &GameUserInfoLayer::callbackCdOverCallBack);
    left->setAnchorPoint({0, 0.5f});
    left->setPosition(575, 60);
    addChild(left, 0, kNoteTag);
}

// Opens the donation locally without asking the server. The next state reply overwrites both
// fields.
void GameUserInfoLayer::callbackCdOverCallBack() {
    m_info.canDonate = true;
    m_info.donateWait = TimeLeft{};
    drawPanelByCacheData();
}

// ---- Actions ----

void GameUserInfoLayer::buttonPeaceCallBack(engine::Ref*, uint32_t) {
    if (anyOut(m_peaceAsks)) return;
    std::string question = m_info.peaceCost < 1
                               ? std::string("是否增加8小时免战时间?(本次免费)")
                               : fmt::sprintf(
                                     "您确认花费<font color='#%#X'>%d元宝</font>增加额外的<font "
                                     "color='#%#X'>8</font>小时免战时间吗?",
                                     kPriceColor, m_info.peaceCost, kHoursColor);
    GameDialog::create(question, this, &GameUserInfoLayer::dialogPeaceCallBack, false, "提示");
}

void GameUserInfoLayer::dialogPeaceCallBack(bool ok) {
    if (!ok) return;
    // Asked again because the question may have stood open while another purchase went out.
    if (anyOut(m_peaceAsks)) return;
    // A free extension, with a cost below 1, skips the gold check.
    if (m_info.peaceCost >= 1 && !GameLayerManager::checkGold(this, m_info.peaceCost)) return;
    m_peaceAsks.askLocked(true);
}

// True when the salary would fill or pass the room left under the cap. With a limit of 100000 and
// 99500 held, a salary of 500 already counts. The values are widened before the subtraction so
// that it cannot overflow an int.
bool GameUserInfoLayer::salaryReachesCap() const {
    const LoginUserData& me = GameLayerManager::instance()->m_userData;
    return static_cast<long long>(m_info.current.salary) >=
           static_cast<long long>(me.m_coinLimit) - static_cast<long long>(me.m_coin);
}

void GameUserInfoLayer::buttonPodiumCallBack(engine::Ref*, uint32_t) {
    // At the cap nothing is sent; the player is offered the talents instead.
    if (salaryReachesCap()) {
        GameDialog::create("铜钱超过上限，请升级主天赋[武学根基]可增加铜钱上限，是否升级？", this,
                           &GameUserInfoLayer::dialogUpTanletOKCallBack);
        return;
    }
    sendLocked(msg::kCollectSalary);
}

void GameUserInfoLayer::dialogUpTanletOKCallBack(bool ok) {
    if (!ok) return;
    // This order matters: after the push, the top layer would be the talent screen itself. Use no
    // members past this point, since the window may be gone.
    GameLayerManager::removeToplayer();
    GameLayerManager::addLayer(GameGeniusLayer::create(), false);
}

void GameUserInfoLayer::buttonDonateCallBack(engine::Ref*, uint32_t) {
    // Sends no amount; the reply names the prestige gained.
    sendLocked(msg::kDonate);
}

void GameUserInfoLayer::amendNameBtnCallBack(engine::Ref*, uint32_t) {
    if (anyOut(m_renameAsks)) return;
    GameDialogConfirm::create("请输入昵称:", this, &GameUserInfoLayer::callfuncGameDialogConfirm,
                              engine::EditBoxInputMode::Any, kNicknameMaxInput);
}

void GameUserInfoLayer::callfuncGameDialogConfirm(engine::Node*, std::optional<std::string> text) {
    if (!text) return;  // closed
    // A pasted key stands for a whole item link: the name is judged by what would be sent.
    std::string name = *text;
    GamePasteboard::formatString(name);
    if (name.empty()) {
        toast("请输入您的昵称！");
        return;
    }
    if (getUTF8StringLeng(name.c_str()) > kNicknameMaxChars) {
        toast("您的昵称过长，请输入6位汉字或字母");
        return;
    }
    // Kept in a member because the price question hands back only yes or no. A refusal leaves it
    // set, and the next accepted name overwrites it.
    m_rename = name;
    int cost = GameLayerManager::instance()->m_userData.m_renameCost;
    GameDialog::create(fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>修改昵称?", cost), this,
                       &GameUserInfoLayer::closeDialogCallBack);
}

void GameUserInfoLayer::closeDialogCallBack(bool ok) {
    if (ok && !anyOut(m_renameAsks)) m_renameAsks.askLocked(true, m_rename);
}
