/*
 * Plays one guide step entry by entry over a darkened texture. The step's data is copied from the
 * cache at creation and entry 1 is shown; moving on reports the current entry, wipes veil and
 * children, and shows the entry whose index is the given offset plus the stored next index. An
 * index of zero or below, or one without an entry, ends the step. Link events open a window or a
 * scene first and then move the guide on as well.
 */
#include "entry/guide/GameGuideLayer.h"

#include "base/GameLabelTTF.h"
#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideNpcPanel.h"
#include "entry/guide/GameGuideRectBox.h"
#include "entry/guide/GameNewbieGuideManager.h"

namespace {

constexpr float kVeilAlpha = 0.5f;
constexpr float kBorderMargin = 4;
constexpr float kBorderBlink = 0.5f;
constexpr float kArrowScale = 0.75f;
constexpr float kArrowGap = 2;
constexpr float kTopMargin = 30;
// Reached when offset and next index add up to -1, for example next 0 with an offset of -1. Other
// indexes of zero or below just end the guide.
constexpr int kRestartIndex = -1;

void blinkForever(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kBorderBlink), engine::FadeIn::create(kBorderBlink))));
}

// The jump has no offset, so the node lands where it started and repeating it never makes it
// drift.
void jumpForever(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(engine::JumpBy::create(2.0f, engine::Vec2(0, 0), 5, 4)));
}

engine::Size winSize() {
    return engine::Director::instance().winSize();
}

}  // namespace

GameGuideLayer* GameGuideLayer::create(std::string_view step) {
    return engine::create<GameGuideLayer>(step);
}

GameGuideLayer::~GameGuideLayer() = default;

bool GameGuideLayer::initLayer(std::string_view step) {
    if (!GameLayer::init()) return false;
    m_step = step;
    // This may create the cache and read the guide file. An unknown step number yields a step
    // without entries, which ends in the first show below.
    m_stepData = GameGuideCache::sharedGuideCache()->getGuideStepByStep(decimalValue(m_step));
    m_touchPriority = kTouchPriority;
    m_touchSwallows = true;
    setTouchEnabled(true);
    initRender();
    // A step without a first entry ends here; nothing is left to push.
    m_building = true;
    showGuideByIndex(1);
    m_building = false;
    return !m_ended;
}

// Without a texture there is no darkness, but the holes still work as touch areas, because the
// boxes are kept apart from the veil.
void GameGuideLayer::initRender() {
    engine::Size win = winSize();
    m_render = engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!m_render) return;
    if (engine::Sprite* sprite = m_render->sprite()) sprite->setBlendFunc(engine::BlendFunc::alpha());
    m_render->clear(0, 0, 0, kVeilAlpha);
    m_render->setPosition(win.width / 2, win.height / 2);
    addChild(m_render.get());
}

const GuideDto* GameGuideLayer::findEntry(int index) const {
    for (const GuideDto& guide : m_stepData.guides) {
        if (guide.index == index) return &guide;
    }
    return nullptr;
}

void GameGuideLayer::showGuideByIndex(int index) {
    m_index = index;
    if (index <= 0) {
        endGuide(index);
        return;
    }
    const GuideDto* entry = findEntry(index);
    if (!entry) {
        // Going through index 0 instead of ending directly leaves m_index at 0 and can never ask
        // for a restart.
        showGuideByIndex(0);
        return;
    }
    m_event = entry->event;
    if (m_event) m_nextId = entry->nextid;
    m_next = entry->next;
    if (entry->hasNpc) onNpcPanel(entry->npc);
    if (!entry->hasRect) return;
    for (const GuideRect& rect : entry->rects) onSetTouchRect(rect);
    if (m_rects.empty()) return;
    // An earlier block on the holes is lifted only here, so an entry without holes leaves it in
    // force.
    m_touchOver = false;
    // The loop runs over m_rects, not the entry's own rects, since only these copies have x and y
    // filled in.
    for (const GuideRect& rect : m_rects) addBorder(rect);
}

void GameGuideLayer::endGuide(int index) {
    m_ended = true;
    // While the overlay is being made it is on no stack, and another overlay on top is not its
    // to remove.
    if (m_building) return;
    // Taking the overlay off the stack may release its last owner while this method is still
    // running.
    engine::RefPtr<GameGuideLayer> keep(this);
    // Only this overlay goes; the shared guide forgets it once it is off the stack.
    if (parent()) GameNewbieGuideManager::removeLayer(this);
    if (index != kRestartIndex) return;
    // An entry reported a new step: its guide starts again from its first entry.
    if (GameLayerManager* manager = GameLayerManager::instance())
        GameNewbieGuideManager::addLayer(create(manager->m_userData.m_guideStep));
}

void GameGuideLayer::onNpcPanel(const GuideNpc& npc) {
    m_auto = npc.isAuto;
    GameGuideNpcPanel* panel = GameGuideNpcPanel::create(npc);
    if (!panel) return;
    m_npcPanel = panel;
    // The higher order draws the band over the hole borders.
    addChild(panel, 1);
}

// Taken by value because x and y are filled in here, leaving the step data unchanged. Anchor (400,
// 300) with a 100 by 60 hole gives the corner (350, 270); a key never stored centres the hole on
// the window's origin.
void GameGuideLayer::onSetTouchRect(GuideRect rect) {
    engine::Vec2 anchor = GameGuideCache::getRectPoint(rect.key);
    rect.x = anchor.x - rect.w / 2;
    rect.y = anchor.y - rect.h / 2;
    GameGuideRectBox* box = GameGuideRectBox::create(rect);
    if (!box) return;
    if (m_render) {
        m_render->begin();
        m_render->render(box);
        m_render->end();
    }
    // The box is no child of the overlay, so this reference keeps it alive for the touch test.
    m_rectBoxes.emplace_back(box);
    m_rects.push_back(rect);
    if (rect.touch) addArrow(rect);
}

void GameGuideLayer::addBorder(const GuideRect& rect) {
    engine::Scale9Sprite* border = engine::Scale9Sprite::create(kBorderPicture);
    if (!border) return;
    // The frame stands 4 units outside the hole on each side: a 100 by 60 hole gets a 108 by 68
    // border.
    border->setPreferredSize({rect.w + 2 * kBorderMargin, rect.h + 2 * kBorderMargin});
    border->setAnchorPoint({0, 0});
    border->setPosition(rect.x - kBorderMargin, rect.y - kBorderMargin);
    addChild(border);
    blinkForever(border);
}

void GameGuideLayer::addArrow(const GuideRect& rect) {
    engine::Sprite* arrow =
        place::sprite(this, kArrowPicture,
                      {.position = {rect.x + rect.w / 2, rect.y + rect.h + kArrowGap}, .anchor = {0.5f, 0}});
    arrow->setScale(kArrowScale);
    // No room above a hole at the top edge: the arrow points up at it from below.
    if (arrow->positionY() >= winSize().height - kTopMargin) {
        // The arrow's base ends up one hole height below the hole's lower edge. In a window 720
        // high, a hole at y 660 with height 40 puts the arrow at 702, past the limit of 690, so it
        // moves down by 82 to 620.
        arrow->setPosition(arrow->positionX(), arrow->positionY() - (2 * rect.h + kArrowGap));
        arrow->setFlipY(true);
    }
    jumpForever(arrow);
}

// The report must come first, because showing the next entry overwrites m_event and m_nextId. With
// next 3, an offset of 0 leads to entry 3 and an offset of 1 to entry 4.
void GameGuideLayer::showNextGuide(int add) {
    engine::RefPtr<GameGuideLayer> keep(this);
    postEventGuide();
    resetRender();
    showGuideByIndex(add + m_next);
}

void GameGuideLayer::postEventGuide() {
    if (!m_event) return;
    GameNewbieGuideManager::sendUpdateGuideStep(m_nextId);
    // The screens that follow read the new step at once, before the server has answered.
    if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_userData.m_guideStep = m_nextId;
    // Cleared so that an entry reports its step at most once, however often this is called.
    m_event = false;
}

// Rebuilds an unbroken veil, as holes once drawn into the old texture cannot be closed. m_next and
// m_touchOver are left alone; the former is still needed to find the next entry.
void GameGuideLayer::resetRender() {
    removeAllChildren(true);
    m_render = nullptr;
    m_npcPanel = nullptr;
    m_auto = true;
    m_rectBoxes.clear();
    m_rects.clear();
    initRender();
}

void GameGuideLayer::onEnter() {
    GameLayer::onEnter();
    m_links.on({"event:win", "event:scene"});
}

void GameGuideLayer::onExit() {
    // An overlay put aside is off the stage and so must not react to links.
    m_links.off();
    GameLayer::onExit();
}

// False lets the touch travel on to the screen below; true swallows it. With m_touchOver set no
// hole lets anything through.
bool GameGuideLayer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 at = touch->location();
    for (const auto& box : m_rectBoxes) {
        if (box->passesTouch() && box->contains(at) && !m_touchOver) return false;
    }
    return true;
}

void GameGuideLayer::onEvenCallBack(TextEvent& event) {
    if (event.m_key == "event:win") {
        GameLayerManager::openWin(static_cast<int>(event.m_number));
    } else if (event.m_key == "event:scene") {
        GameLayerManager::goToScene(static_cast<int>(event.m_number));
    } else {
        return;
    }
    // This goes through the static hook, so it moves the overlay on top of the guide stack. It
    // comes last because it may end this overlay.
    toShowNextGuide(0);
}
