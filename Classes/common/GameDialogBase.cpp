/*
 * Draws the common window frame (title bar, background, optional close button) and handles
 * closing. The requested size picks the look: the exact window size gives the full-window form,
 * other sizes a framed popup, and either can use the activity pictures. Both builders set
 * m_titleBarHeight from the left end picture, and getInContentSize later subtracts it. Derived
 * windows build the frame first and then add their content.
 */
#include "common/GameDialogBase.h"

#include <cmath>

#include "base/GameTTFLabelShade.h"
#include "common/GameLayerManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIButtonObject.h"

namespace {

// The pictures of one look. Names without a folder are frames of the shared UI sheet.
struct FramePictures {
    const char* left;
    const char* right;
    // Stretched as one piece in a full window, tiled in a popup.
    const char* middle;
    const char* background;
    const char* ornament;  // null: none
};
constexpr FramePictures kFullPictures{"UI_21.png", "UI_46.png", "UI_35.png", "ui/UI_78.png", nullptr};
constexpr FramePictures kPopupPictures{"UI_74.png", "UI_76.png", "ui/UI_75.png", "ui/UI_79.png", "UI_80.png"};
constexpr FramePictures kActivityFullPictures{"activity/base/UI_074.png", "activity/base/UI_076.png",
                                              "activity/base/UI_075.png", "activity/base/ac_bg.png", nullptr};
constexpr FramePictures kActivityPopupPictures{"activity/base/UI_074.png", "activity/base/UI_076.png",
                                               "activity/base/UI_075.png", "activity/base/ac_bg.png",
                                               "activity/base/ac_06.png"};

// The bar lies behind the end pictures, which hide its ends; the title and close button lie over
// everything else here.
constexpr int kBehindZ = -1, kFrameZ = 0, kOverZ = 1;

bool isFile(std::string_view name) {
    return name.find('/') != std::string_view::npos;
}

engine::Sprite* picture(std::string_view name) {
    // A slash in the name decides the source. A sheet name must already be in the sprite frame
    // cache, since nothing here loads the sheet.
    return isFile(name) ? engine::Sprite::create(name) : engine::Sprite::createWithSpriteFrameName(name);
}

engine::Sprite* placed(engine::Node* parent, std::string_view name, engine::Vec2 anchor, engine::Vec2 at,
                       int z) {
    engine::Sprite* sprite = picture(name);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

engine::Scale9Sprite* panel(engine::Node* parent, std::string_view file, engine::Size size,
                            engine::Vec2 centre) {
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(file);
    background->setPreferredSize(size);
    background->setPosition(centre);
    parent->addChild(background, kFrameZ);
    return background;
}

}  // namespace

GameDialogBase* GameDialogBase::create(std::string_view title, float width, float height, bool withClose) {
    auto* frame = engine::create<GameDialogBase>();
    if (frame && !frame->initWithConfig(title, width, height, withClose)) return nullptr;
    return frame;
}

bool GameDialogBase::initWithConfig(std::string_view title, float width, float height, bool withClose) {
    return buildFrame(title, width, height, withClose, false);
}

bool GameDialogBase::initActivityLayerWithCongfig(std::string_view title, float width, float height,
                                                  bool withClose) {
    return buildFrame(title, width, height, withClose, true);
}

bool GameDialogBase::buildFrame(std::string_view title, float width, float height, bool withClose,
                                bool activity) {
    if (!GameLayer::init()) return false;
    // Clears what an earlier build left, along with other children, so callers add their own
    // content after this.
    removeAllChildren();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({width, height});
    engine::Size win = engine::Director::instance().winSize();
    // An exact comparison: in a window 960 wide, a width of 959 gives a popup.
    m_frameLook = width == win.width && height == win.height ? kFullWindow : kFramedPopup;
    m_title = title;
    m_hasCloseButton = withClose;
    if (m_frameLook == kFullWindow) {
        buildFullWindow(activity);
    } else {
        buildFramedPopup(activity);
    }
    setPosition(win.width / 2, win.height / 2);
    return true;
}

void GameDialogBase::buildFullWindow(bool activity) {
    const FramePictures& p = activity ? kActivityFullPictures : kFullPictures;
    float w = contentSize().width, h = contentSize().height;
    engine::Sprite* left = placed(this, p.left, {0, 1}, {0, h}, kFrameZ);
    m_titleBarHeight = left->contentSize().height;
    placed(this, p.right, {1, 1}, {w, h}, kFrameZ);
    engine::Sprite* middle = placed(this, p.middle, {0.5f, 1}, {w / 2, h}, kBehindZ);
    // One picture is stretched to 20 less than the window, 10 short on either side, where the end
    // pictures stand. The test avoids dividing by a zero width.
    if (middle->contentSize().width > 0) middle->setScaleX((w - 20) / middle->contentSize().width);
    addTitle({w / 2, h - m_titleBarHeight / 2});
    float body = h - m_titleBarHeight;
    panel(this, p.background, {w, body}, {w / 2, body / 2});
    if (m_hasCloseButton)
        addCloseButton(activity ? engine::Vec2(w - 20, h - 20) : engine::Vec2(w - 25, h - 25));
}

void GameDialogBase::buildFramedPopup(bool activity) {
    const FramePictures& p = activity ? kActivityPopupPictures : kPopupPictures;
    float w = contentSize().width, h = contentSize().height;
    engine::Sprite* left = placed(this, p.left, {0, 1}, {0, h}, kFrameZ);
    m_titleBarHeight = left->contentSize().height;
    engine::Sprite* right = placed(this, p.right, {1, 1}, {w + 5, h}, kFrameZ);

    // The bar between the end pictures: whole tiles edge to edge, then one cut to the rest.
    engine::Size tile = picture(p.middle)->contentSize();
    // Starts 1 inside the left picture so that no seam shows between them.
    float x = left->contentSize().width - 1;
    // Ends behind the right picture. With w 500 and ends 60 wide, the bar runs from 59 to 469,
    // while the right picture covers 445 to 505.
    float end = x + (w - left->contentSize().width - right->contentSize().width / 2);
    auto addTile = [this, h](engine::Sprite* piece, float at) {
        piece->setAnchorPoint({0, 1});
        piece->setPosition(at, h);
        addChild(piece, kBehindZ);
    };
    if (tile.width > 0) {
        // With those numbers and a tile 100 wide, whole tiles stand at 59, 159, 259 and 359,
        // leaving a rest of 10.
        for (; x + tile.width <= end; x += tile.width) addTile(picture(p.middle), x);
        if (float rest = end - x; rest > 0) {
            if (isFile(p.middle)) {
                // A file holds one picture, so a rectangle from its left edge cuts the piece.
                addTile(engine::Sprite::create(p.middle, engine::Rect{0, 0, rest, tile.height}), x);
            } else {
                engine::Sprite* cut = picture(p.middle);
                // A sheet frame is squeezed instead of cut: 10 of 100 gives a scale of 0.1.
                cut->setScaleX(rest / tile.width);
                addTile(cut, x);
            }
        }
    }

    addTitle({w / 2, h - m_titleBarHeight / 2 - 10});
    // The background reaches up to the bar's tile, not to the end pictures, whose height may
    // differ.
    float body = h - tile.height;
    panel(this, p.background, {w, body}, {w / 2, body / 2});
    if (p.ornament) {
        if (activity) {
            // The ornament straddles the bottom edge: here its top is 12 above the edge, in the
            // other look its centre is 5 above.
            placed(this, p.ornament, {0.5f, 1}, {w / 2, 12}, kFrameZ);
        } else {
            placed(this, p.ornament, {0.5f, 0.5f}, {w / 2, 5}, kFrameZ);
        }
    }
    if (m_hasCloseButton) addCloseButton({w - 25, h - 35});
}

void GameDialogBase::addTitle(engine::Vec2 at) {
    m_titleLabel = GameTTFLabelShade::create(m_title, kTitleFont, kTitleFontSize);
    m_titleLabel->setPosition(at);
    addChild(m_titleLabel, kOverZ);
}

void GameDialogBase::addCloseButton(engine::Vec2 at) {
    // closeButtonEvent is virtual, so a press runs the override of a derived window such as
    // GameDialog.
    m_closeButton = UIButtonObject::createCloseButton(this, &GameDialogBase::closeButtonEvent);
    m_closeButton->setPosition(at);
    addChild(m_closeButton, kOverZ);
}

void GameDialogBase::setTitle(std::string_view title) {
    m_title = title;
    if (m_titleLabel) m_titleLabel->setString(title);
}

void GameDialogBase::setCloseTarget(engine::Ref* target, CloseHandler handler) {
    m_closeTarget = target;
    // Remembers that a target was given, because the weak reference alone cannot tell a target
    // that has died from none at all.
    m_closeTargetSet = target != nullptr;
    m_closeHandler = std::move(handler);
}

void GameDialogBase::closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) {
    // Removing the layer can release this window; `self` keeps it alive to the end of the method.
    engine::RefPtr<GameDialogBase> self(this);
    if (m_closeHandler) {
        engine::RefPtr<engine::Ref> target = m_closeTarget.lock();
        CloseHandler handler = m_closeHandler;
        // Called if no target was set or the target still lives. The local reference holds the
        // target during the call, and the copied handler survives a setCloseTarget made from
        // inside it.
        if (!m_closeTargetSet || target) handler(sender, controlEvent);
    }
    // Runs even when the handler was skipped, so a dead target does not keep the window open.
    GameLayerManager::removeLayer(this, false);
}

engine::Size GameDialogBase::getInContentSize() {
    engine::Size size = contentSize();
    if (m_frameLook == kFullWindow) return {size.width, size.height - m_titleBarHeight};
    // Only the popup has a border, counted on both sides: 454 by 218 with a title bar of 50 and a
    // border of 10 leaves 434 by 148.
    return {size.width - 2 * m_borderWidth, size.height - m_titleBarHeight - 2 * m_borderWidth};
}

void GameDialogBase::setVisible(bool visible) {
    GameLayer::setVisible(visible);
    // Touches follow visibility, so a hidden window does not keep taking them. Showing it again
    // turns them on even if they were off before.
    setTouchEnabled(visible);
    for (const auto& child : children()) {
        // Reaches direct children that are layers; deeper ones are left as they are.
        if (auto* layer = dynamic_cast<engine::Layer*>(child.get())) layer->setTouchEnabled(visible);
    }
}

engine::ScrollView* GameDialogBase::createTopScrollView(engine::Node* content, engine::Size viewSize) {
    auto* container = engine::Node::create();
    // Copies the content's size at this moment, so the content must have its final size before the
    // call.
    container->setContentSize(content->contentSize());
    content->setIgnoreAnchorPointForPosition(false);
    content->setAnchorPoint({0, 0});
    content->setPosition(0, 0);
    container->addChild(content);
    auto* view = engine::ScrollView::create(viewSize, container);
    view->setDirection(engine::ScrollDirection::Vertical);
    // Shows the top first. As y runs upwards, offset 0 would show the bottom: content 300 high in
    // a view of 100 needs -200.
    view->setContentOffset(view->minContainerOffset());
    return view;
}
