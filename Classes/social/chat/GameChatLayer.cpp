/*
 * Runs the chat window: a tab is drawn from the shared message cache, later lines are added as
 * they are pushed, and the player writes in one chosen channel. init() builds the parts that last
 * as long as the window. onEnter() adds the input box, the link keys, the push registration and
 * most reply handlers, and onExit() takes these away again, so the box can be null between the
 * two. The current channel and the private-chat target are held here and written through to the
 * cache. Replies arrive in onMsg(), where target checks and player cards are matched to the name
 * they were asked for.
 */
#include "social/chat/GameChatLayer.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/GameEditBox.h"
#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "base/util/TimeFunctions.h"
#include "battle/team/GameTeamLayer.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Request.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "common/menus/GameMenuItemEmoticon.h"
#include "common/records/PlayerDto.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/topup/GameAddHpLayer.h"
#include "entry/topup/GameEnergyLayer.h"
#include "social/chat/ChatLine.h"
#include "social/chat/ChatMessages.h"
#include "social/chat/GameChatMessageCache.h"
#include "social/chat/GameChatScrollView.h"
#include "social/chat/PlayerCard.h"
#include "social/friends/GameBlacklistLayer.h"
#include "social/friends/GameFriendsLayer.h"
#include "social/mail/GameMailLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UIPopMenuLayer.h"
#include "ui/UISelectBox.h"

// onEnter() picks one by the clock modulo 16, so the count here and that divisor must change
// together.
const std::array<const char*, 16> GameChatLayer::kGuideGreetings = {
    "四海之内皆兄弟，江湖路上结良朋", "初入江湖，还望各位大侠多多关照", "一壶浊酒喜相逢，天涯何处不相识",
    "仗剑走天涯，今日与诸君相会",     "江湖夜雨十年灯，有缘千里来相会", "新人报到，愿与诸位共闯江湖",
    "海内存知己，天涯若比邻",         "相逢何必曾相识，同是江湖行路人", "一剑霜寒十四州，愿交天下英雄",
    "莫愁前路无知己，江湖谁人不识君", "初出茅庐，请各位前辈指点一二",   "以武会友，以诚待人",
    "今日结识诸位豪杰，三生有幸",     "江湖儿女江湖老，相逢一笑泯恩仇", "愿与诸君把酒言欢，共论天下",
    "千山万水总是情，江湖相见便是缘",
};

namespace {

constexpr const char* kSendPauseKey = "sendPause";
constexpr const char* kItemFont = "Helvetica";
constexpr float kItemSize = 31;
constexpr float kHintFontSize = 19.8f;
constexpr float kBarHeight = 50;
constexpr float kLineViewY = 80;
// Above the window's other children, which are added at 1 to 5.
constexpr int kPopMenuZ = 9;

// The name menu, in order.
constexpr std::array<const char*, 6> kNameMenu = {"私聊",     "写信",     "复制名称",
                                                  "查看信息", "添加好友", "加黑名单"};

struct ChannelOption {
    EChatType type;
    const char* caption;
};
// The place of an entry is its type minus 1, which the picker's index relies on: the region
// channel, type 4, stands at index 3. The battle channel must stay last, because buildPicker()
// leaves it out by shortening the loop by one.
constexpr std::array<ChannelOption, 6> kChannels = {{{kChatPrivate, "私聊"},
                                                     {kChatWorld, "全服"},
                                                     {kChatForce, "势力"},
                                                     {kChatRegion, "区域"},
                                                     {kChatLegion, "帮派"},
                                                     {kChatBattle, "战斗"}}};

// The place of a caption is the EChatType value its tab filters by, so showPanel() can cast a tab
// index straight to a type. The battle tab is last so that init() can drop it by count.
constexpr std::array<const char*, 7> kTabs = {"全部", "私聊", "全服", "势力", "区域", "帮派", "战斗"};

// Null while there is no layer manager. Callers then treat the player as having no level and no
// legion, or skip their work.
LoginUserData* player() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? &manager->m_userData : nullptr;
}

GameChatMessageCache* store() {
    return GameChatMessageCache::sharedChatMessageCache();
}

// Which live lines an open tab takes. The bulletin (8) is left out of the whole-server tab here,
// though a redraw from the store lists it there.
bool liveTabShows(int tab, EChatType type) {
    if (tab == kChatWorld && type == kChatBulletin) return false;
    return GameChatMessageCache::categoryShows(static_cast<EChatType>(tab), type);
}

// "team,npc,energy" of a map-power link; false unless all three are there.
bool parseMapPower(const std::string& value, int64_t& team, int32_t& npc, int32_t& energy) {
    // Cuts "7001,12,5" into "7001", "12" and "5". A comma has to follow each of the first two
    // parts; the third ends at a further comma or at the end of the text, so anything after a
    // third comma is ignored.
    std::array<std::string, 3> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::size_t comma = value.find(',', start);
        if (comma == std::string::npos && i + 1 < parts.size()) return false;
        parts[i] = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? value.size() : comma + 1;
    }
    // The outputs are written only after the whole split has succeeded. onMapPowerLink() passes
    // members in, and a malformed link must leave the team and npc of the earlier link as they
    // were.
    team = leadingInteger(parts[0]);
    // Clamped before the cast, so a number too large for 32 bits becomes the limit instead of
    // wrapping to some other value.
    npc = static_cast<int32_t>(std::clamp<int64_t>(leadingInteger(parts[1]), INT32_MIN, INT32_MAX));
    energy = static_cast<int32_t>(std::clamp<int64_t>(leadingInteger(parts[2]), INT32_MIN, INT32_MAX));
    return true;
}

}  // namespace

// ---- Building ----

GameChatLayer* GameChatLayer::create(const char* name, EChatType channel) {
    return engine::create<GameChatLayer>(name, channel);
}

bool GameChatLayer::init(const char* name, EChatType channel) {
    if (!initDialogBaseLayer("聊天", kListTypeFull)) return false;
    // Registered here and not in onEnter(), and not taken off in onExit(), unlike the other three
    // ids: the reply to a line sent carries the horns left, which matter to the player's data even
    // when the window is covered.
    m_handlers.on(msg::kChatSend, &GameChatLayer::onMsg);
    if (const LoginUserData* user = player()) m_selfName = user->m_nickName;
    GameChatMessageCache* cache = store();
    // A given name becomes the target and makes private chat the remembered channel. Without one,
    // the target last kept in the cache is taken up again.
    if (name) {
        setReceiverName(name);
        cache->setEChatType(kChatPrivate);
    } else {
        setReceiverName(cache->getReceiverName());
    }
    // The HUD always opens on the region channel; a battle channel remembered from the camp war
    // means nothing there.
    if (channel != kChatRegion) {
        m_chatType = channel;
        cache->setEChatType(channel);
    } else if (cache->getEChatType() == kChatBattle) {
        cache->setEChatType(kChatRegion);
    }

    engine::Size content = getContentPanelSize();
    // The lines start at 80, which leaves room for the bar below: its centre is at 50 / 2 + 10 =
    // 35, so it reaches from 10 to 60.
    m_scrollView = GameChatScrollView::create(engine::Size{content.width - 20, content.height - kLineViewY});
    m_scrollView->setPosition(kContentX + 11, kLineViewY);
    addChild(m_scrollView, 1);

    float barY = kBarHeight / 2 + 10;
    // The picker comes before anything else in the bar, and without it the window is not built,
    // since buildInputBox() later reads the picker's position and width.
    if (!buildPicker(barY)) return false;
    buildEmoticons(barY);
    engine::Size win = engine::Director::instance().winSize();
    m_sendButton = UIButtonObject::createDefault(this, &GameChatLayer::onSend, "发送");
    m_sendButton->setPosition(win.width - 90, barY);
    addChild(m_sendButton, 2, kSendButtonTag);

    // Needs the channel settled above. The battle tab is offered only when the window was opened
    // in the battle channel.
    int tabCount = m_chatType == kChatBattle ? 7 : 6;
    for (int i = 0; i < tabCount; ++i) addListItemPanel(kTabs[static_cast<std::size_t>(i)], nullptr);

    m_hint = engine::Label::create("", kItemFont, kHintFontSize, engine::Size{120, 150});
    m_hint->setAnchorPoint({0, 1});
    m_hint->setPosition(10, 150);
    // Invisible until showChannelHint() fades it in.
    m_hint->setOpacity(0);
    addChild(m_hint, 3, kChannelHintTag);
    return true;
}

GameChatLayer::~GameChatLayer() = default;

bool GameChatLayer::buildPicker(float barY) {
    auto& frames = engine::SpriteFrameCache::instance();
    m_picker =
        UISelectBox::create(frames.spriteFrameByName("UI_20.png"), frames.spriteFrameByName("UI_10.png"),
                            this, &GameChatLayer::onChannelChosen);
    if (!m_picker) return false;
    std::size_t count = m_chatType == kChatBattle ? kChannels.size() : kChannels.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        // The option's value is the type's number as text, and onChannelChosen() turns it back
        // into the type.
        UIOption* option =
            UIOption::create(std::to_string(kChannels[i].type), kChannels[i].caption, kItemFont, 35);
        option->setColor(chat::colorOf(kChannels[i].type));
        m_picker->addOption(option);
    }
    m_picker->setLabelFont("Helvetica-Bold", kLineFontSize);
    m_picker->setPanelAlign(UISelectBox::kPanelAbove);
    // Types start at 1 and the options at 0, so the region channel, 4, selects option 3.
    m_picker->setIndex(static_cast<int>(m_chatType) - 1);
    m_picker->setAnchorPoint({0, 0.5f});
    m_picker->setPosition(kContentX + 11, barY);
    addChild(m_picker, 4, kChannelPickerTag);
    return true;
}

void GameChatLayer::buildEmoticons(float barY) {
    engine::Size win = engine::Director::instance().winSize();
    float buttonX = win.width - 190;
    m_emoticonButton =
        UIButtonObject::create("UI_73.png", "UI_73.png", this, &GameChatLayer::onEmoticonButton);
    m_emoticonButton->setPosition(buttonX, barY);
    addChild(m_emoticonButton, 2);

    engine::Layer* panel = engine::Layer::create();
    panel->setContentSize({400, 320});
    panel->setIgnoreAnchorPointForPosition(false);
    // Anchored at its lower right corner, so the panel opens upwards and to the left of the
    // emoticon button.
    panel->setAnchorPoint({1, 0});
    panel->setPosition(buttonX, kLineViewY);
    auto* background = engine::Scale9Sprite::create("ui/UI_06.png");
    background->setPreferredSize({400, 320});
    background->setPosition(200, 160);
    panel->addChild(background);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (int n = 1; n <= kEmoticonCount; ++n) {
        GameMenuItemEmoticon* item = GameMenuItemEmoticon::create(n, this, &GameChatLayer::onEmoticon);
        item->setScale(1.8f);
        // Five to a row, from the top left, in cells of 80. Number 7 gives column 6 % 5 = 1 and
        // row 6 / 5 = 1, so it sits at 120, 200. Twenty emoticons fill the four rows of the 400 by
        // 320 panel exactly.
        item->setPosition(40 + 80 * static_cast<float>((n - 1) % 5),
                          280 - 80 * static_cast<float>((n - 1) / 5));
        menu->addChild(item);
    }
    panel->addChild(menu);
    panel->setVisible(false);
    addChild(panel, 5);
    m_emoticonPanel = panel;
}

// Called on each entry to the stage, as onExit() removes the box. It fills the space between the
// picker and the buttons at the right, so the picker must already have its place and size.
void GameChatLayer::buildInputBox() {
    engine::Size win = engine::Director::instance().winSize();
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("ui/UI_06.png");
    m_inputBox = GameEditBox::create(engine::Size{win.width - 517, kBarHeight}, background);
    m_inputBox->setAnchorPoint({0, 0.5f});
    m_inputBox->setMaxLength(kMaxInput);
    m_inputBox->setPlaceholderFontColor({0, 255, 0});
    m_inputBox->setPosition(m_picker->position().x + m_picker->contentSize().width + 8,
                            m_picker->position().y);
    addChild(m_inputBox, 2, kInputBoxTag);
}

// ---- Stage ----

void GameChatLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // First, because the placeholder and the guide's greeting below are put into this box.
    buildInputBox();
    m_handlers.on({msg::kChatTarget, msg::kPlayerCard, msg::kLobbyJoin}, &GameChatLayer::onMsg);
    m_links.on({chat::kNameLinkKey, chat::kMapPowerLinkKey});
    // Lines pushed from now on reach onNewChatMsgPush() directly; those already stored are drawn
    // by showPanel().
    store()->registerNewChatMsgPush(GameChatMessageCache::kChatWindowKey, this,
                                    &GameChatLayer::onNewChatMsgPush);
    initShowPanelByIndex(0);
    // The name is tested as well as the hint, since setReceiverName() builds a hint even for an
    // empty name.
    if (!m_receiverHint.empty() && m_chatType == kChatPrivate && !m_receiverName.empty())
        setPlaceHolderForReceiverName(m_receiverHint);

    // With a guide layer on top, a greeting is already filled in, and the send button's place is
    // handed to the guide, so the player only has to press it.
    if (GameNewbieGuideManager::hasTopLayer()) {
        m_inputBox->setText(kGuideGreetings[static_cast<std::size_t>(millisecondNow() % 16)]);
        GameGuideCache::setRectPoint(kGuideSendPoint, m_sendButton->convertToWorldSpace({0, 0}), false);
        GameGuideLayer::setNextGuideInStep(kGuideChatStep, 0);
    }
}

void GameChatLayer::onExit() {
    m_handlers.off(msg::kChatTarget);
    m_handlers.off(msg::kPlayerCard);
    m_handlers.off(msg::kLobbyJoin);
    m_links.off();
    // Given up only while this window is still the one registered under the key; if another has
    // taken the key since, its registration must survive this exit.
    if (GameChatMessageCache* cache = store();
        cache->receiverOf(GameChatMessageCache::kChatWindowKey) == this)
        cache->unregisterNewChatMsgPush(GameChatMessageCache::kChatWindowKey);
    // What was typed goes with the box: a window covered by another screen starts afresh.
    if (m_inputBox) {
        m_inputBox->removeFromParent(true);
        m_inputBox = nullptr;
    }
    GameDialogBaseLayer::onExit();
}

// ---- Lines ----

GameLabelTTF* GameChatLayer::createLabelByMsgData(ChatMsgDto line, float width, float fontSize) {
    return chat::createLineLabel(line, width, fontSize);
}

engine::Color3B GameChatLayer::getColorByMsgType(EChatType type) {
    return chat::colorOf(type);
}

// The wrap width of a line, a little less than the view. It has to stay above 0, as a width of 0
// or less would put the whole line on one row.
float GameChatLayer::lineWidth() const {
    return m_scrollView->contentSize().width - 2;
}

void GameChatLayer::showPanel(int index) {
    // Set before drawing, because onNewChatMsgPush() decides by m_tab whether a pushed line
    // belongs on show.
    m_tab = index;
    std::vector<ChatMsgDto> lines = store()->getChatMessageByCategory(static_cast<EChatType>(index));
    std::vector<GameLabelTTF*> labels;
    // Lines for which no label could be made are left out. The finished list replaces the view's
    // old content in one step.
    for (const ChatMsgDto& line : lines) {
        if (GameLabelTTF* label = createLabelByMsgData(line, lineWidth(), kLineFontSize))
            labels.push_back(label);
    }
    m_scrollView->resetContainerLines(labels);
    GameDialogBaseLayer::showPanel(index);
}

void GameChatLayer::onNewChatMsgPush(ChatMsgDto line) {
    if (liveTabShows(m_tab, line.m_type)) {
        m_scrollView->addContainerLabel(createLabelByMsgData(line, lineWidth(), kLineFontSize));
    }
    // A private line from someone else makes its sender the target, so the next private line
    // answers them. The player's own lines come with their own name and must not make them their
    // own target.
    if (line.m_type == kChatPrivate && line.m_name != m_selfName) setReceiverName(line.m_name);
}

// ---- Target and channel ----

void GameChatLayer::setReceiverName(std::string_view name) {
    m_receiverName = name;
    store()->setReceiverName(name);
    m_receiverHint = fmt::sprintf("与%s私聊", m_receiverName);
}

void GameChatLayer::setPlaceHolderForReceiverName(std::string_view hint) {
    if (m_inputBox) m_inputBox->setPlaceHolder(hint);
}

// Decides from what the client knows: a target for private chat, level 10 or more for the whole
// server, a legion id above 0 for the legion. The force channel has a rank rule that is only shown
// as a hint in chooseChannel(), so it counts as allowed here, and so does a whole-server line
// without horns.
bool GameChatLayer::channelAllowsSending() const {
    const LoginUserData* user = player();
    switch (m_chatType) {
        case kChatPrivate:
            return !m_receiverName.empty();
        case kChatWorld:
            return user && user->m_level >= kWorldChatLevel;
        case kChatLegion:
            return user && user->m_legionId > 0;
        default:
            return true;
    }
}

void GameChatLayer::onChannelChosen(engine::Ref* sender) {
    auto* option = dynamic_cast<UIOption*>(sender);
    if (!option) return;
    chooseChannel(static_cast<EChatType>(leadingInteger(option->getValue())));
}

void GameChatLayer::chooseChannel(EChatType channel) {
    // Set first, as showChannelHint() and channelAllowsSending() both read m_chatType.
    m_chatType = channel;
    store()->setEChatType(channel);
    if (channel == kChatPrivate) {
        if (!m_receiverName.empty()) {
            clearInput();
            setPlaceHolderForReceiverName(m_receiverHint);
            setSendEnabled(true);
        } else {
            // Without a target the button stays off while the name is asked for; the accepted
            // kChatTarget reply in onMsg() turns it on.
            setSendEnabled(false);
            askTargetName();
        }
        return;
    }
    // Removes a private target's hint that may still stand in the box. The button is then switched
    // on for all other channels, and the cases below switch it off again where the player may not
    // write.
    setPlaceHolderForReceiverName("");
    setSendEnabled(true);
    const LoginUserData* user = player();
    switch (channel) {
        case kChatForce:
            showChannelHint("势力声望排名前100的才能在势力发言");
            break;
        case kChatWorld:
            if (channelAllowsSending()) {
                showChannelHint(fmt::sprintf("全服说话需要消耗2元宝或喇叭1个,当前共有%d个喇叭",
                                             user ? user->m_trumpet : 0));
            } else {
                showChannelHint("玩家等级在十级以上才能在全服频道发言");
                setSendEnabled(false);
            }
            break;
        case kChatLegion:
            if (!channelAllowsSending()) {
                showChannelHint("只有加入帮派才能在帮派频道发言");
                setSendEnabled(false);
            }
            break;
        default:
            break;
    }
}

void GameChatLayer::askTargetName() {
    GameDialogConfirm::create("请输入对方名字", this, &GameChatLayer::onTargetNameTyped,
                              engine::EditBoxInputMode::Any, kMaxTargetName);
}

void GameChatLayer::onTargetNameTyped(engine::Node*, std::optional<std::string> text) {
    // A dialog closed without text, or with an empty one, asks nothing and changes nothing.
    if (!text || text->empty()) return;
    // The target changes only once the server knows the name; a refusal leaves the old one.
    m_pendingReceiver = *text;
    m_targetAsks.askLocked(*text, *text);
}

void GameChatLayer::showChannelHint(std::string_view text) {
    // A hint still fading would otherwise go on changing the opacity of the new one. Each hint
    // runs for 0.5 + 3 + 1.5 = 5 seconds from the start.
    m_hint->stopAllActions();
    m_hint->setString(text);
    m_hint->setColor(chat::colorOf(m_chatType));
    m_hint->setOpacity(0);
    m_hint->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(3.0f),
                                               engine::FadeOut::create(1.5f)));
}

// ---- Writing ----

void GameChatLayer::setSendEnabled(bool enabled) {
    m_sendButton->setEnabled(enabled, "");
}

void GameChatLayer::clearInput() {
    if (m_inputBox) m_inputBox->setText("");
}

void GameChatLayer::onSend(engine::Ref*, uint32_t) {
    if (!m_inputBox || m_inputBox->getText().empty()) return;
    if (m_chatType == kChatPrivate && m_receiverName.empty()) {
        GameScene::popMessage("请选择你要和谁私聊");
        return;
    }
    std::string text = m_inputBox->getText();
    // Works on a copy and may leave it empty, hence the second test; in that case the box keeps
    // its text and no pause begins.
    GamePasteboard::formatString(text);
    if (text.empty()) return;
    // The target goes along only for private chat; other channels send an empty name.
    sendUnlocked(msg::kChatSend, text, static_cast<int>(m_chatType),
                 m_chatType == kChatPrivate ? m_receiverName : std::string());
    // The button rests for kSendPause, 5 seconds, before onSendPauseOver() looks at the channel
    // again.
    setSendEnabled(false);
    clearInput();
    scheduleOnce(
        kSendPauseKey, [this] { onSendPauseOver(); }, kSendPause);
    GameGuideLayer::setNextGuideInStep(kGuideChatStep, 0);
}

// The pause ends with the button as the channel now chosen would have it.
void GameChatLayer::onSendPauseOver() {
    if (channelAllowsSending()) setSendEnabled(true);
}

void GameChatLayer::onEmoticonButton(engine::Ref*, uint32_t) {
    m_emoticonPanel->setVisible(!m_emoticonPanel->isVisible());
}

void GameChatLayer::onEmoticon(engine::MenuItem* item) {
    auto* emoticon = dynamic_cast<GameMenuItemEmoticon*>(item);
    if (!emoticon) return;
    // The code is added at the end of what is typed, with two digits: emoticon 5 gives "/@05".
    if (m_inputBox)
        m_inputBox->setText(m_inputBox->getText() + fmt::sprintf("/@%02d", emoticon->getNumber()));
    m_emoticonPanel->setVisible(false);
}

// ---- Links ----

void GameChatLayer::onEvenCallBack(TextEvent& event) {
    if (event.m_key == chat::kNameLinkKey) {
        std::string name = chat::decodeLinkName(event.m_value);
        // The player's own name opens no menu.
        if (name.empty() || name == m_selfName) return;
        openNameMenu(name, event.m_point);
    } else if (event.m_key == chat::kMapPowerLinkKey) {
        onMapPowerLink(event.m_value);
    }
}

void GameChatLayer::openNameMenu(const std::string& name, engine::Vec2 at) {
    // The menu's callback receives only the item, so the name and the place of the tap are kept
    // for it. The place is used again when the card arrives.
    m_linkName = name;
    m_tapPoint = at;
    std::vector<engine::MenuItem*> items;
    for (const char* caption : kNameMenu) {
        auto* item = engine::MenuItemFont::create(caption, this, &GameChatLayer::onNameMenuItem);
        item->setItemFontName(kItemFont);
        item->setItemFontSize(kItemSize);
        items.push_back(item);
    }
    UIPopMenuLayer* menu = UIPopMenuLayer::create(items);
    // Only one name menu at a time: the tag is what onNameMenuItem() removes it by.
    removeChildByTag(kNameMenuTag);
    addChild(menu, kPopMenuZ, kNameMenuTag);
    menu->showPoint(convertToNodeSpace(at));
}

void GameChatLayer::onNameMenuItem(engine::MenuItem* item) {
    auto* font = dynamic_cast<engine::MenuItemFont*>(item);
    auto* text = font ? dynamic_cast<engine::Label*>(font->label()) : nullptr;
    // Caption and name are copied, and the layer is held, before the menu is removed: the item
    // that is calling belongs to that menu and may be gone afterwards.
    std::string caption = text ? text->string() : std::string();
    std::string name = m_linkName;
    engine::RefPtr<GameChatLayer> keep(this);
    removeChildByTag(kNameMenuTag);
    // The choice is recognised by its caption, so these texts must match kNameMenu letter for
    // letter.
    if (caption == "私聊") {
        // Index 0 is private chat. This does by hand what chooseChannel() does for a known target,
        // but keeps the text already typed, and the name is not sent for a check because it comes
        // from a chat line.
        m_picker->setIndex(0);
        m_chatType = kChatPrivate;
        store()->setEChatType(kChatPrivate);
        setReceiverName(name);
        setPlaceHolderForReceiverName(m_receiverHint);
        setSendEnabled(true);
    } else if (caption == "写信") {
        GameLayerManager::addLayer(GameMailLayer::create(name.c_str()), false);
    } else if (caption == "复制名称") {
        GamePasteboard::setPastebordString(name);
        GameScene::popMessage("已复制名称");
    } else if (caption == "查看信息") {
        // A later tap overwrites this, and onMsg() then drops the card of the earlier name.
        m_cardWanted = name;
        m_cardAsks.askLocked(name, name);
    } else if (caption == "添加好友") {
        GameFriendsLayer::callAddFriend(name);
    } else if (caption == "加黑名单") {
        GameBlacklistLayer::callAddBlack(name);
    }
}

void GameChatLayer::onMapPowerLink(const std::string& value) {
    int32_t need = 0;
    // Fills m_teamId for joinTeam() and m_teamNpcId for the lobby opened on the reply; both must
    // outlast this call because a dialog may come between.
    if (value.empty() || !parseMapPower(value, m_teamId, m_teamNpcId, need)) return;
    const LoginUserData* user = player();
    if (!user) return;
    // Health is looked at before energy. A pack of 100 asks about a refill, while 101 goes on to
    // the energy test, where having exactly the amount needed is enough.
    if (user->m_hpPack > 100) {
        if (user->m_energy >= need) {
            joinTeam();
        } else {
            GameDialog::create("精力不足，是否购买？", this, &GameChatLayer::onBuyEnergy, false, "提示");
        }
    } else {
        GameDialog::create("血量包已用完，是否补充？", this, &GameChatLayer::onRefillHp, false, "提示");
    }
}

void GameChatLayer::joinTeam() {
    GameTeamLayer::callAddTeam(m_teamId);
}

void GameChatLayer::onBuyEnergy(bool yes) {
    // Accepting opens the purchase screen and does not join afterwards; the player has to tap the
    // link again.
    if (yes) GameLayerManager::addLayer(GameEnergyLayer::create(), false);
}

// Declining the refill still joins: the fight may be won without it.
void GameChatLayer::onRefillHp(bool yes) {
    if (yes) {
        GameLayerManager::addLayer(GameAddHpLayer::create(), false);
    } else {
        joinTeam();
    }
}

// ---- Replies ----

void GameChatLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kChatTarget: {
            std::optional<std::string> asked = m_targetAsks.answer();
            // If A is typed and then B, the answer for A finds B pending and is dropped, and the
            // answer for B sets the target. The pending name is cleared after use, so a further
            // answer finds nothing to accept.
            if (!asked || m_pendingReceiver.empty() || *asked != m_pendingReceiver) break;
            setReceiverName(m_pendingReceiver);
            m_pendingReceiver.clear();
            setPlaceHolderForReceiverName(m_receiverHint);
            clearInput();
            // The player may have changed channel while waiting; then the button is left as that
            // channel set it.
            if (m_chatType == kChatPrivate) setSendEnabled(true);
            break;
        }
        case msg::kPlayerCard: {
            std::optional<std::string> asked = m_cardAsks.answer();
            if (asked && *asked == m_cardWanted) showPlayerCard(message);
            break;
        }
        case msg::kLobbyJoin:
            // Uses the npc of the last well-formed map-power link.
            GameLayerManager::addLayer(GameTeamLayer::create(m_teamNpcId, false), false);
            break;
        case msg::kChatSend:
            // A negative count is stored as 0.
            if (LoginUserData* user = player()) user->m_trumpet = std::max(0, message->getInt32());
            break;
        default:
            break;
    }
}

void GameChatLayer::showPlayerCard(InputMessage* message) {
    // The close callback captures nothing, so it does not depend on this window still being there.
    chat::showPlayerCard(message, m_tapPoint,
                         [](engine::Ref*, uint32_t) { GameLayerManager::removeToplayer(false); });
}
