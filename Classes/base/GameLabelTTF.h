// The one widget for mixed text (chat lines, notices, toasts, tooltips, task and mail texts): a
// layer whose children are the pieces of a small mark-up, wrapped greedily at a width.
//
// Mark-up: "<font color='#RRGGBB'>" … "</font>", links "<a href='key|value'>" … "</a>", line
// breaks "<br>" (or a line feed) and emoticons "/@01" to "/@20". A tap on a link goes to the
// screen that registered the link's key, or else to the label's own table of keys (accept a
// request, show an item tip, replay a battle, copy a text, open a box). The label's origin is the
// bottom-left corner of its text block; it anchors at its centre.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameLabelTTFSaxDelegator.h"
#include "base/MessageHandlers.h"
#include "base/TextEvent.h"
#include "engine/scene/Layer.h"

class InputMessage;
namespace engine {
class Label;
}

class GameLabelTTF : public engine::Layer {
public:
    static constexpr int kPlainTag = -88;
    // Pieces of the n-th link run of a label carry this plus n (the first link: 8889).
    static constexpr int kLinkTagBase = 8888;
    static constexpr int kDefaultTouchPriority = -128;
    static constexpr std::size_t kMaxPressed = 32;
    static constexpr std::size_t kFontSlots = 16;
    static constexpr float kNoWrap = 1000000;

    // Request ids of the links the label answers itself.
    static constexpr int kLookItemMsg = 820005;
    static constexpr int kLookGoodMsg = 820006;
    static constexpr int kOpenBoxMsg = 680052;

    // A wrap width of 0 or less means one line (line feeds still break it).
    static GameLabelTTF* create(std::string_view text, std::string_view fontName, float fontSize,
                                float wrapWidth = 0);
    bool initWithString(std::string_view text, std::string_view fontName, float fontSize, float wrapWidth);
    bool init(std::string_view text, std::string_view fontName, float fontSize, float wrapWidth) {
        return initWithString(text, fontName, fontSize, wrapWidth);
    }
    ~GameLabelTTF() override;

    // Replaces the content and lays it out anew.
    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }
    // Resizes the text pieces in place: no new layout, so positions and content size stay.
    void setFontSize(float size);
    const std::string& fontName() const { return m_fontName; }
    float fontSize() const { return m_fontSize; }
    float wrapWidth() const { return m_wrapWidth; }

    // The colour of plain text (white unless set); setting it recolours the plain pieces.
    virtual engine::Color3B getColor() const { return m_textColor; }
    void setColor(engine::Color3B color) override;

    // Touch priority for the next registration (the label registers when it enters the scene).
    void setRegisterWithTouchDispatcher(int priority);
    // The touch's location in the label's parent's space.
    engine::Vec2 getTouchLocation(const engine::Touch* touch) const;

    // ---- Link keys, class-wide (see LinkKeys for a screen's scoped form) ----
    // Replaces any callback of the key. A callback that is an engine object is held weakly.
    static void registerEvenCallBack(std::string_view key, GameLabelTTFEventCallBack* callback);
    static void unregisterEvenCallBack(std::string_view key);
    // The live callback of the key, or null.
    static GameLabelTTFEventCallBack* findEvenCallBack(std::string_view key);

    static void StringReplace(std::string& text, std::string_view from, std::string_view to);

    // Hands a tapped link to its registered callback, or else to the label's own keys.
    void dispatchEvent(TextEvent event, engine::Vec2 worldLocation);

    // ---- Replies to the label's own requests ----
    void onLookItemMsg(InputMessage* message);
    void onLookGoodMsg(InputMessage* message);
    void onOpenBoxMsg(InputMessage* message);
    // Closes the tip pop-up the sender belongs to. It needs nothing of the label, so a tip
    // outlives the label that opened it and still closes.
    static void onCloseLookItemLayer(engine::Ref* sender, uint32_t controlEvent);

    // Whether a tip or box request of this label awaits its reply.
    bool isWaitingItem() const { return m_waitItem; }
    bool isWaitingGood() const { return m_waitGood; }
    bool isWaitingBox() const { return m_waitBox; }
    engine::Vec2 touchPoint() const { return m_touchPoint; }

    // ---- Touch ----
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Forgets the measured widths of single-byte characters (tests swap fonts).
    static void purgeWidthCache();

private:
    struct Cursor;
    struct TipAsks;

    // Lays the runs out line by line, then sets the content size to the text block.
    void _formatData(const std::vector<sDataStr>& runs);
    // Places one run at the cursor: an emoticon picture, or text cut into line pieces.
    void dataConvert(const sDataStr& run, Cursor& cursor);
    void addEmoticon(const sDataStr& run, Cursor& cursor);
    void addTextRun(const sDataStr& run, Cursor& cursor);
    engine::Label* makePiece(const sDataStr& run, std::string_view text, int linkTag) const;
    float charWidth(unsigned char byte) const;
    void restorePressed();
    // The built-in keys; false when the key is not one of them.
    bool handleOwnKey(const TextEvent& event, engine::Vec2 worldLocation);
    void requestTip(int msgId, engine::Vec2 worldLocation);
    void showTip(const std::string& tip);

    engine::Vec2 m_touchPoint;
    bool m_waitItem = false;
    bool m_waitGood = false;
    bool m_waitBox = false;
    std::string m_text;
    int m_fontIndex = 0;
    std::string m_fontName;
    float m_fontSize = 0;
    float m_layoutWidth = 0;
    int m_linkCount = 0;
    float m_wrapWidth = 0;
    std::vector<engine::RefPtr<engine::Node>> m_pressed;
    engine::Color3B m_textColor = engine::colors::kWhite;
    MessageHandlers m_handlers{this};
    // The tips asked, each with its link's number: only the last one asked opens its tip. Made
    // where the books are known, with its deleter (the label itself knows no books).
    std::shared_ptr<TipAsks> m_tipAsks;
};
