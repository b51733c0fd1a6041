// The chat window: the stored lines by tab, and one channel to write in. Names in lines are links
// that open a menu (private chat, mail, copy, card, friend, blacklist); map-power links join a
// group fight. Opened from the main screen (region), the camp war (battle) and the friends list
// (private, to that friend).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/MessageHandlers.h"
#include "base/TextEvent.h"
#include "common/GameDialogBaseLayer.h"
#include "common/RequestBook.h"
#include "social/chat/ChatMessages.h"
#include "social/chat/ChatMsgDto.h"

class GameChatScrollView;
class GameEditBox;
class GameLabelTTF;
class InputMessage;
class UIButtonObject;
class UISelectBox;
namespace engine {
class Label;
class MenuItem;
}  // namespace engine

class GameChatLayer : public GameDialogBaseLayer, public GameLabelTTFEventCallBack {
public:
    static constexpr int kSendButtonTag = 920000;
    static constexpr int kChannelPickerTag = 920002;
    static constexpr int kNameMenuTag = 920003;
    static constexpr int kInputBoxTag = 920004;
    static constexpr int kChannelHintTag = 920006;
    static constexpr float kLineFontSize = 23.8f;
    static constexpr float kSendPause = 5.0f;
    static constexpr int kMaxInput = 140;
    static constexpr int kMaxTargetName = 125;
    static constexpr int kWorldChatLevel = 10;
    static constexpr int kEmoticonCount = 20;
    // Guide: the send button's anchor and the step at which a line sent moves the guide on.
    static constexpr int kGuideSendPoint = 141;
    static constexpr int kGuideChatStep = 14;
    static const std::array<const char*, 16> kGuideGreetings;

    // `name` (may be null) opens private chat with that player.
    static GameChatLayer* create(const char* name, EChatType channel);
    bool init(const char* name, EChatType channel);
    ~GameChatLayer() override;

    // One chat line as a rich-text label; a width of 0 or less gives one line.
    static GameLabelTTF* createLabelByMsgData(ChatMsgDto line, float width, float fontSize);
    static engine::Color3B getColorByMsgType(EChatType type);

    // Makes `name` the private-chat target, here and in the store.
    void setReceiverName(std::string_view name);
    void setPlaceHolderForReceiverName(std::string_view hint);

    // Draws the tab's lines from the store.
    void showPanel(int index) override;
    virtual void onMsg(InputMessage* message);
    void onEvenCallBack(TextEvent& event) override;
    // A line just pushed.
    void onNewChatMsgPush(ChatMsgDto line);

    // ---- What the player sees and touches ----
    EChatType chatType() const { return m_chatType; }
    int currentTab() const { return m_tab; }
    const std::string& receiverName() const { return m_receiverName; }
    const std::string& receiverHint() const { return m_receiverHint; }
    GameChatScrollView* lineView() const { return m_scrollView; }
    GameEditBox* inputBox() const { return m_inputBox; }
    UIButtonObject* sendButton() const { return m_sendButton; }
    UISelectBox* channelPicker() const { return m_picker; }
    engine::Node* emoticonPanel() const { return m_emoticonPanel; }
    UIButtonObject* emoticonButton() const { return m_emoticonButton; }
    engine::Label* channelHint() const { return m_hint; }
    // Whether the current channel lets the player write now (level, legion, target).
    bool channelAllowsSending() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool buildPicker(float barY);
    void buildEmoticons(float barY);
    void buildInputBox();
    void onChannelChosen(engine::Ref* option);
    void chooseChannel(EChatType channel);
    void askTargetName();
    void onTargetNameTyped(engine::Node* dialog, std::optional<std::string> text);
    void showChannelHint(std::string_view text);
    void onSend(engine::Ref* sender, uint32_t controlEvent);
    void onSendPauseOver();
    void onEmoticonButton(engine::Ref* sender, uint32_t controlEvent);
    void onEmoticon(engine::MenuItem* item);
    void openNameMenu(const std::string& name, engine::Vec2 at);
    void onNameMenuItem(engine::MenuItem* item);
    void onMapPowerLink(const std::string& value);
    void joinTeam();
    void onBuyEnergy(bool yes);
    void onRefillHp(bool yes);
    void showPlayerCard(InputMessage* message);
    void setSendEnabled(bool enabled);
    void clearInput();
    float lineWidth() const;

    EChatType m_chatType = kChatRegion;
    int m_tab = 0;
    engine::Node* m_emoticonPanel = nullptr;     // child
    GameChatScrollView* m_scrollView = nullptr;  // child
    GameEditBox* m_inputBox = nullptr;           // child while the window is on stage
    UIButtonObject* m_sendButton = nullptr;      // child
    UIButtonObject* m_emoticonButton = nullptr;  // child
    UISelectBox* m_picker = nullptr;             // child
    engine::Label* m_hint = nullptr;             // child
    std::string m_receiverName;
    std::string m_receiverHint;
    std::string m_pendingReceiver;  // typed, awaiting the server's check
    // The name each check and each card was asked for: neither answer names it, and the check
    // of a name typed before the last one, or a card of a name tapped before, is not the last's.
    RequestBook<std::string> m_targetAsks{msg::kChatTarget};
    RequestBook<std::string> m_cardAsks{msg::kPlayerCard};
    std::string m_cardWanted;
    int64_t m_teamId = 0;
    int32_t m_teamNpcId = 0;
    std::string m_selfName;
    std::string m_linkName;
    engine::Vec2 m_tapPoint{0, 0};
    MessageHandlers m_handlers{this};
    LinkKeys m_links{this};
};
