/*
 * Sizes a panel to its text, then picks an anchor so that the panel opens from the tapped point
 * towards the side with room. One init works against the window and scrolls a tall text; the other
 * works against a given area. Both go through start, addPanel and the optional close button, and
 * outside taps reach the owner through tell.
 */
#include "common/GameDetailsInfoLayer.h"

#include "base/GameLabelTTF.h"
#include "common/GameDialogBase.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {
constexpr float kTextInset = 12;
// Added to the text height: with kTextInset of 12 above the text, 20 remain below it.
constexpr float kPanelPadding = 32;
constexpr float kWindowMargin = 50;
constexpr float kAreaWrap = 288;
constexpr int kCloseZ = 2;

// Which way the panel opens from the point along one axis, so that it stays inside `room`.
float anchorY(float pointY, float height, float room) {
    // Anchor 1 opens downwards, 0 upwards. When neither side has room, the fraction puts the
    // bottom edge at 0: point 100, height 300 and room 350 give 1/3, so the panel spans 0 to 300.
    if (pointY >= height) return 1;
    if (room - pointY >= height) return 0;
    return height > 0 ? pointY / height : 0;
}
}  // namespace

GameDetailsInfoLayer* GameDetailsInfoLayer::create(CloseHandler onClose, engine::Vec2 point,
                                                   std::string_view text, float width, float fontSize) {
    return engine::create<GameDetailsInfoLayer>(std::move(onClose), point, text, width, fontSize);
}

GameDetailsInfoLayer* GameDetailsInfoLayer::create(CloseHandler onClose, engine::Vec2 point,
                                                   std::string_view text, engine::Size area, float fontSize) {
    return engine::create<GameDetailsInfoLayer>(std::move(onClose), point, text, area, fontSize);
}

void GameDetailsInfoLayer::start(CloseHandler onClose, engine::Vec2 point, std::string_view text) {
    m_onClose = std::move(onClose);
    m_point = point;
    m_text = text;
    // The anchor chosen later decides which way the panel opens, so positioning must honour it.
    setIgnoreAnchorPointForPosition(false);
    setTouchSwallows(true);
}

bool GameDetailsInfoLayer::init(CloseHandler onClose, engine::Vec2 point, std::string_view text, float width,
                                float fontSize) {
    if (!GameLayer::init()) return false;
    start(std::move(onClose), point, text);
    m_label = GameLabelTTF::create(text, "Helvetica", fontSize, width - 20);
    if (!m_label) return false;
    engine::Size win = engine::Director::instance().winSize();
    float height = m_label->contentSize().height + kPanelPadding;
    // In a window 640 high the limit is 590: a text 600 high needs 632, so the panel stays at 590
    // and scrolls.
    m_scrolls = height > win.height - kWindowMargin;
    if (m_scrolls) height = win.height - kWindowMargin;

    addPanel({width, height});
    // Opens to the right if the width fits there, else to the left: in a window 960 wide, a panel
    // of 310 at x 700 has 260 left and spans 390 to 700.
    setAnchorPoint({win.width - point.x >= width ? 0.f : 1.f, anchorY(point.y, height, win.height)});
    setPosition(point);
    if (m_onClose) addCloseButton({width - 10, height - 10}, 1.5f);
    if (m_scrolls) {
        // A scrolling tip leaves its touches to the scroll view, so it reports no outside taps.
        setTouchEnabled(false);
        engine::ScrollView* view =
            GameDialogBase::createTopScrollView(m_label, {width, height - 2 * kTextInset});
        view->setPosition(kTextInset, kTextInset);
        addChild(view);
    } else {
        setTouchEnabled(true);
        addTextAtTop();
    }
    return true;
}

bool GameDetailsInfoLayer::init(CloseHandler onClose, engine::Vec2 point, std::string_view text,
                                engine::Size area, float fontSize) {
    if (!GameLayer::init()) return false;
    start(std::move(onClose), point, text);
    m_label = GameLabelTTF::create(text, "Helvetica", fontSize, kAreaWrap);
    if (!m_label) return false;
    float width = kTipWidth;
    // This form has no scroll view, so the panel grows with the text.
    float height = m_label->contentSize().height + kPanelPadding;
    addPanel({width, height});
    setAnchorPoint({width <= area.width - point.x ? 0.f : 1.f, anchorY(point.y, height, area.height)});
    setPosition(point);
    if (m_onClose) {
        addCloseButton({width, height}, 1);
        setTouchEnabled(true);
    }
    addTextAtTop();
    return true;
}

void GameDetailsInfoLayer::addPanel(engine::Size size) {
    // Must come before addTextAtTop, which measures down from this size.
    setContentSize(size);
    addChild(UIPanelBox::create(size, kPanelPicture));
}

void GameDetailsInfoLayer::addCloseButton(engine::Vec2 at, float scale) {
    // The button gets the owner's handler itself, so a press does not pass through tell().
    m_closeButton = UIButtonObject::createCloseButton(nullptr, m_onClose);
    m_closeButton->setRegisterWithTouchDispatcher(kCloseButtonPriority);
    m_closeButton->setScale(scale);
    m_closeButton->setPosition(at);
    addChild(m_closeButton, kCloseZ, kCloseButtonTag);
}

void GameDetailsInfoLayer::addTextAtTop() {
    m_label->setAnchorPoint({0, 1});
    m_label->setPosition(kTextInset, contentSize().height - kTextInset);
    addChild(m_label);
}

void GameDetailsInfoLayer::tell(uint32_t event) {
    if (!m_onClose) return;
    // The handler may drop the last reference to this tip; `self` keeps it alive until the call
    // returns, and the copy outlasts a change of m_onClose.
    engine::RefPtr<GameDetailsInfoLayer> self(this);
    CloseHandler handler = m_onClose;
    handler(m_closeButton ? static_cast<engine::Ref*>(m_closeButton) : m_label, event);
}

void GameDetailsInfoLayer::close() {
    tell(engine::Control::kTouchUpInside);
}

void GameDetailsInfoLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

bool GameDetailsInfoLayer::onTouchBegan(engine::Touch* touch) {
    if (!isVisibleOnScreen()) return false;
    // A touch on the panel is claimed without telling the owner, so it does not reach what the tip
    // covers.
    if (containsWorldPoint(touch->location())) return true;
    tell(kOutsideTapEvent);
    // Returns a constant and touches no member, as the owner may have released the tip in tell().
    return false;
}
