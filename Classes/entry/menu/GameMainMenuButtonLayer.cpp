/*
 * Builds a strip from a list of entries and animates it open and shut. layoutFrame sizes the band
 * from the number of entries, and itemRestPosition uses that width to place them, so the layout
 * must be current before showAction runs. Showing and hiding both stop the running actions of the
 * strip and its entries, so a new call can take over halfway. m_isShow changes as soon as the call
 * is made, not when the animation ends.
 */
#include "entry/menu/GameMainMenuButtonLayer.h"

#include "common/menus/GameMenuItemImage.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kCornerPicture = "ui/menu/t_1.png";
constexpr const char* kEdgePicture = "ui/menu/l_1.png";
constexpr float kBandTop = 46;
constexpr float kBandBottom = 16;
constexpr float kEdgeHeight = 16;
constexpr float kCornerWidth = 16;

}  // namespace

GameMainMenuButtonLayer* GameMainMenuButtonLayer::create(const std::vector<engine::MenuItem*>& items) {
    // Without entries there is no strip, so callers must be ready for null, as
    // GameMenuLayer::switchStrip is.
    if (items.empty()) return nullptr;
    return engine::create<GameMainMenuButtonLayer>(items);
}

bool GameMainMenuButtonLayer::init(const std::vector<engine::MenuItem*>& items) {
    if (!engine::Layer::init() || items.empty()) return false;
    setIgnoreAnchorPointForPosition(false);
    // The strip scales about the middle of its right edge, so it grows leftwards from there.
    setAnchorPoint(engine::Vec2(1, 0.5f));
    m_menu = engine::Menu::create(items);
    addChild(m_menu, 1);
    layoutFrame();
    return true;
}

std::vector<engine::MenuItem*> GameMainMenuButtonLayer::items() const {
    return m_menu ? m_menu->items() : std::vector<engine::MenuItem*>{};
}

GameMenuItemImage* GameMainMenuButtonLayer::itemWithCaption(std::string_view caption) const {
    for (engine::MenuItem* item : items()) {
        auto* image = dynamic_cast<GameMenuItemImage*>(item);
        // Entries of another type are passed over, and with a repeated caption the first in menu
        // order wins.
        if (image && image->getLabelText() == caption) return image;
    }
    return nullptr;
}

engine::Vec2 GameMainMenuButtonLayer::itemRestPosition(int index, const engine::MenuItem* item) const {
    float width = item->contentSize().width;
    // Measured from the middle of the band: three entries make it 312 wide, so entries 64 wide
    // rest at x = -92, 4 and 100.
    return engine::Vec2(
        width / 2 + kFirstItemX + kItemPitch * static_cast<float>(index) - contentSize().width / 2, kItemY);
}

// The band: four corners and two stretched edges, sized to the entries; rebuilt whenever the
// entries change.
void GameMainMenuButtonLayer::layoutFrame() {
    removeAllChildrenByTag(kFrameTag);
    // Each entry adds one pitch, and 24 is added once for the whole band: three entries give 3 *
    // 96 + 24 = 312.
    float width = static_cast<float>(items().size()) * kItemPitch + 24;
    setContentSize(engine::Size{width, kHeight});
    m_menu->setContentSize(contentSize());
    m_menu->setPosition(width / 2, kMenuY);

    struct Corner {
        engine::Vec2 anchor, at;
        bool flipX, flipY;
    };
    // One picture serves all four corners by flipping; each copy is anchored at the band's own
    // corner, so it lies inside the band.
    const Corner corners[] = {{{0, 1}, {0, kBandTop}, false, false},
                              {{0, 0}, {0, kBandBottom}, false, true},
                              {{1, 1}, {width, kBandTop}, true, false},
                              {{1, 0}, {width, kBandBottom}, true, true}};
    for (const Corner& c : corners) {
        engine::Sprite* corner = engine::Sprite::create(kCornerPicture);
        corner->setAnchorPoint(c.anchor);
        corner->setPosition(c.at);
        corner->setFlipX(c.flipX);
        corner->setFlipY(c.flipY);
        addChild(corner, 0, kFrameTag);
    }
    engine::Texture2D* edge = engine::TextureCache::instance().addImage(kEdgePicture);
    // The edges fill what the two corners leave, 312 - 32 = 280 for three entries, and the width
    // is never negative.
    float edgeWidth = std::max(0.f, width - 2 * kCornerWidth);
    for (bool lower : {false, true}) {
        engine::Sprite* piece = nullptr;
        if (edge) {
            // The rectangle below can be wider than the picture, so the texture has to repeat to
            // fill it.
            edge->setRepeat(true);
            edge->setLinearFilter(true);
            piece = engine::Sprite::createWithTexture(edge, engine::Rect(0, 0, edgeWidth, kEdgeHeight));
        } else {
            piece = engine::Sprite::create(kEdgePicture);
        }
        piece->setPosition(width / 2, lower ? kBandBottom + kEdgeHeight / 2 : kBandTop - kEdgeHeight / 2);
        piece->setFlipY(lower);
        addChild(piece, 0, kFrameTag);
    }
}

void GameMainMenuButtonLayer::closeAtOnce() {
    // A show that is still running would otherwise make the strip visible again after this call.
    stopAllActions();
    setScale(kClosedScale);
    setVisible(false);
    for (engine::MenuItem* item : items()) {
        item->stopAllActions();
        item->setPosition(0, 0);
        item->setVisible(false);
    }
    m_isShow = false;
}

void GameMainMenuButtonLayer::showAction(float stripDelay, float stripScaleTime, float itemDelay,
                                         float itemMoveTime) {
    stopAllActions();
    // With the arguments 0, 0.25, 0.25, 0.25 the band grows during the first quarter second and
    // the entries slide during the next, so everything is at rest after 0.5 seconds.
    runAction(engine::Sequence::create(engine::DelayTime::create(stripDelay), engine::Show::create(),
                                       engine::ScaleTo::create(stripScaleTime, 1.0f)));
    int index = 0;
    for (engine::MenuItem* item : items()) {
        item->stopAllActions();
        item->runAction(
            engine::Sequence::create(engine::DelayTime::create(itemDelay), engine::Show::create(),
                                     engine::MoveTo::create(itemMoveTime, itemRestPosition(index, item))));
        ++index;
    }
    m_isShow = true;
}

void GameMainMenuButtonLayer::hideAction(engine::Vec2 point, float itemDelay, float itemMoveTime,
                                         float stripDelay, float stripScaleTime) {
    // The entries move within the menu, so the world point is turned into the menu's space before
    // the band begins to shrink.
    engine::Vec2 local = m_menu->convertToNodeSpace(point);
    for (engine::MenuItem* item : items()) {
        item->stopAllActions();
        item->runAction(engine::Sequence::create(engine::DelayTime::create(itemDelay),
                                                 engine::MoveTo::create(itemMoveTime, local),
                                                 engine::Hide::create()));
    }
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(stripDelay),
                                       engine::ScaleTo::create(stripScaleTime, kClosedScale),
                                       engine::Hide::create()));
    m_isShow = false;
}

void GameMainMenuButtonLayer::pushMenuItem(engine::MenuItem* item, int z) {
    if (!item) return;
    m_menu->addChild(item, z);
    // This resizes the band only; the entries take the places that match the new width at the next
    // showAction.
    layoutFrame();
}

void GameMainMenuButtonLayer::hideMenuItem(std::string_view caption) {
    if (GameMenuItemImage* item = itemWithCaption(caption)) {
        // The entry is removed with its actions, not just made invisible, so showAction will not
        // bring it back.
        m_menu->removeChild(item, true);
        layoutFrame();
    }
}
