#include "base/GameLabelTTF.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/GameEventLabelTTF.h"
#include "base/Utf8.h"
#include "base/util/TextFunctions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

// Multi-byte characters all take the width of this one, measured once a layout.
constexpr std::string_view kSampleCharacter = "好";

// Measured sizes of single-byte characters, by font slot, size and byte, for the whole run.
std::map<int, engine::Size>& widthCache() {
    static std::map<int, engine::Size> cache;
    return cache;
}

// Font names by slot; a label keeps its slot's index so that cache keys of two fonts differ.
std::array<std::string, GameLabelTTF::kFontSlots>& fontNames() {
    static std::array<std::string, GameLabelTTF::kFontSlots> names;
    return names;
}

int fontSlot(std::string_view name) {
    auto& names = fontNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) names[i] = name;
        if (names[i] == name) return static_cast<int>(i);
    }
    // A seventeenth font shares the last slot: its widths may then be those of another font of
    // the same size, which only the two fonts in use could tell apart, and they have slots.
    return static_cast<int>(names.size() - 1);
}

struct Callback {
    GameLabelTTFEventCallBack* callback = nullptr;
    engine::WeakRef<engine::Ref> owner;
    bool isRef = false;

    bool alive() const { return !isRef || !owner.expired(); }
};

std::map<std::string, Callback, std::less<>>& callbacks() {
    static std::map<std::string, Callback, std::less<>> map;
    return map;
}

engine::Color3B inverted(engine::Color3B c) {
    return {static_cast<uint8_t>(~c.r), static_cast<uint8_t>(~c.g), static_cast<uint8_t>(~c.b)};
}

}  // namespace

// Where the next piece goes: x from the left, y the top of the current line, going down.
struct GameLabelTTF::Cursor {
    float x = 0, y = 0;
    float lineHeight = 0;    // an emoticon's height on this line, else 0
    float sampleHeight = 0;  // the height of a line of text
    float wideWidth = 0;     // the width of any multi-byte character
    float wrap = 0;

    void newLine(float left) {
        y -= std::max(lineHeight, sampleHeight);
        lineHeight = 0;
        x = left;
    }
};

GameLabelTTF* GameLabelTTF::create(std::string_view text, std::string_view fontName, float fontSize,
                                   float wrapWidth) {
    return engine::create<GameLabelTTF>(text, fontName, fontSize, wrapWidth);
}

bool GameLabelTTF::initWithString(std::string_view text, std::string_view fontName, float fontSize,
                                  float wrapWidth) {
    if (!engine::Layer::init()) return false;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_layoutWidth = wrapWidth;
    m_wrapWidth = wrapWidth;
    m_touchPriority = kDefaultTouchPriority;
    m_fontIndex = fontSlot(fontName);
    setText(text);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    return true;
}

void GameLabelTTF::setText(std::string_view text) {
    restorePressed();
    removeAllChildren(true);
    m_text = text;
    m_layoutWidth = m_wrapWidth;
    std::string markup(text);
    ::StringReplace(markup, "<br>", "\n");
    ::StringReplace(markup, "<br/>", "\n");
    _formatData(GameLabelTTFSaxDelegator::parse(markup));
}

void GameLabelTTF::_formatData(const std::vector<sDataStr>& runs) {
    engine::Label* sample = engine::Label::create(kSampleCharacter, m_fontName, m_fontSize);
    Cursor cursor;
    cursor.sampleHeight = sample->contentSize().height;
    cursor.wideWidth = sample->contentSize().width;
    cursor.wrap = m_layoutWidth <= 0 ? kNoWrap : m_layoutWidth;
    for (const sDataStr& run : runs) dataConvert(run, cursor);
    float width = 0, height = 0;
    for (const auto& child : children()) {
        width = std::max(width, child->positionX() + child->contentSize().width);
        height = std::max(height, child->contentSize().height - child->positionY());
    }
    for (const auto& child : children()) child->setPosition(child->positionX(), child->positionY() + height);
    m_layoutWidth = width;
    setContentSize({width, height});
}

void GameLabelTTF::dataConvert(const sDataStr& run, Cursor& cursor) {
    if (run.m_text.empty()) return;
    if (run.m_flags == sDataStr::kEmoticon) {
        addEmoticon(run, cursor);
    } else {
        addTextRun(run, cursor);
    }
}

void GameLabelTTF::addEmoticon(const sDataStr& run, Cursor& cursor) {
    engine::Texture2D* picture =
        engine::TextureCache::instance().addImage(fmt::format("ui/expression/{}.png", run.m_text));
    if (!picture) return;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(picture);
    engine::Size size = sprite->contentSize();
    if (cursor.x + size.width > cursor.wrap) cursor.newLine(0);
    sprite->setAnchorPoint({0, 1});
    sprite->setPosition(cursor.x, cursor.y);
    addChild(sprite);
    cursor.x += size.width;
    cursor.lineHeight = size.height;
}

// Greedy wrapping of one run. Character widths are added up from the width cache; a piece that
// overflows is rendered, and when the rendered text turns out narrower than the sum, the piece
// grows again, so a line holds as much as really fits. Every line takes at least one character.
void GameLabelTTF::addTextRun(const sDataStr& run, Cursor& cursor) {
    const std::string& text = run.m_text;
    const std::size_t len = text.size();
    const float left = 0;
    int linkTag = 0;
    if (run.m_flags & sDataStr::kLink) linkTag = kLinkTagBase + ++m_linkCount;

    std::size_t s = 0, n = 0, lastLen = 0;
    float c = cursor.x, px = cursor.x, lastW = 0;
    auto place = [&](std::string_view piece) {
        engine::Label* node = makePiece(run, piece, linkTag);
        node->setPosition(px, cursor.y);
        addChild(node);
        return node->contentSize().width;
    };
    for (;;) {
        const bool over = c - left > cursor.wrap;
        if (over || n == len || text[n] == '\n') {
            std::size_t e = over ? std::max(s, n - lastLen) : n;
            if (e == s && over) {
                if (px > left) {
                    // The first character did not fit after what came before: it opens a new line.
                    cursor.newLine(left);
                    px = c = left;
                    n = e;
                } else {
                    // A character wider than the whole line gets a line of its own.
                    if (n > s) place(std::string_view(text).substr(s, n - s));
                    cursor.newLine(left);
                    s = n;
                    px = c = left;
                }
            } else if (e == s) {
                cursor.newLine(left);
                if (n + 1 == len) return;  // the run's last byte was this line feed
                px = c = left;
            } else {
                engine::Label* node = makePiece(run, std::string_view(text).substr(s, e - s), linkTag);
                float w = node->contentSize().width;
                if (px + w + lastW - left > cursor.wrap) {
                    node->setPosition(px, cursor.y);
                    addChild(node);
                    cursor.newLine(left);
                    s = n = e;
                    px = c = left;
                } else if (e != n) {
                    // Rendered narrower than measured: go on growing the piece.
                    c = px + w;
                    n = e;
                } else {
                    node->setPosition(px, cursor.y);
                    addChild(node);
                    if (n == len) {
                        cursor.x = px + w;
                        return;
                    }
                    cursor.newLine(left);
                    if (n + 1 == len) return;
                    px = c = left;
                    s = e;
                }
            }
        }
        if (n >= len) return;
        auto byte = static_cast<unsigned char>(text[n]);
        if (byte == '\n') {
            s = n + 1;
            lastW = 0;
            lastLen = 0;
            n += 1;
            continue;
        }
        std::size_t charLen = std::max<std::size_t>(1, utf8CharLength(text, n));
        float w = charLen > 1 || byte >= 0x80 ? cursor.wideWidth : charWidth(byte);
        c += w;
        lastW = w;
        lastLen = charLen;
        n += charLen;
    }
}

engine::Label* GameLabelTTF::makePiece(const sDataStr& run, std::string_view text, int linkTag) const {
    engine::Label* node = nullptr;
    if (linkTag != 0) {
        auto* link = GameEventLabelTTF::create(text, m_fontName, m_fontSize);
        link->setEvent(TextEvent::fromTarget(run.m_link));
        link->setTag(linkTag);
        node = link;
    } else {
        node = engine::Label::create(text, m_fontName, m_fontSize);
        if (run.m_flags == 0) node->setTag(kPlainTag);
    }
    node->setColor(run.m_flags == 0 ? m_textColor : run.m_color);
    node->setAnchorPoint({0, 1});
    return node;
}

float GameLabelTTF::charWidth(unsigned char byte) const {
    // One key a font slot, size and byte; sizes are thousandths apart, bytes below 256.
    int key = static_cast<int>(static_cast<float>(m_fontIndex) * 1000000.f + m_fontSize * 1000.f +
                               static_cast<float>(byte));
    auto& cache = widthCache();
    auto found = cache.find(key);
    if (found == cache.end()) {
        engine::Label* one =
            engine::Label::create(std::string(1, static_cast<char>(byte)), m_fontName, m_fontSize);
        found = cache.emplace(key, one->contentSize()).first;
    }
    return found->second.width;
}

void GameLabelTTF::purgeWidthCache() {
    widthCache().clear();
}

void GameLabelTTF::setFontSize(float size) {
    for (const auto& child : children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) label->setFontSize(size);
    }
    m_layoutWidth = 0;
}

void GameLabelTTF::setColor(engine::Color3B color) {
    if (color == m_textColor) return;
    m_textColor = color;
    engine::Layer::setColor(color);
    for (const auto& child : children()) {
        if (child->tag() == kPlainTag) child->setColor(color);
    }
}

void GameLabelTTF::setRegisterWithTouchDispatcher(int priority) {
    m_touchPriority = priority;
}

engine::Vec2 GameLabelTTF::getTouchLocation(const engine::Touch* touch) const {
    engine::Vec2 world = touch->location();
    return parent() ? parent()->convertToNodeSpace(world) : world;
}

void GameLabelTTF::StringReplace(std::string& text, std::string_view from, std::string_view to) {
    ::StringReplace(text, from, to);
}

// ---- Link keys ----

void GameLabelTTF::registerEvenCallBack(std::string_view key, GameLabelTTFEventCallBack* callback) {
    auto& map = callbacks();
    if (auto found = map.find(key); found != map.end()) map.erase(found);
    if (!callback) return;
    Callback entry;
    entry.callback = callback;
    if (auto* ref = dynamic_cast<engine::Ref*>(callback)) {
        entry.owner = ref;
        entry.isRef = true;
    }
    map.emplace(std::string(key), std::move(entry));
}

void GameLabelTTF::unregisterEvenCallBack(std::string_view key) {
    auto& map = callbacks();
    if (auto found = map.find(key); found != map.end()) map.erase(found);
}

GameLabelTTFEventCallBack* GameLabelTTF::findEvenCallBack(std::string_view key) {
    auto& map = callbacks();
    auto found = map.find(key);
    if (found == map.end()) return nullptr;
    if (!found->second.alive()) {
        // A screen that died without leaving: its key is free again.
        map.erase(found);
        return nullptr;
    }
    return found->second.callback;
}

void GameLabelTTF::dispatchEvent(TextEvent event, engine::Vec2 worldLocation) {
    if (GameLabelTTFEventCallBack* callback = findEvenCallBack(event.m_key)) {
        auto found = callbacks().find(event.m_key);
        engine::RefPtr<engine::Ref> keepAlive = found->second.owner.lock();
        event.m_point = worldLocation;
        callback->onEvenCallBack(event);
        return;
    }
    handleOwnKey(event, worldLocation);
}

// ---- Touch ----

void GameLabelTTF::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, m_touchPriority, true);
}

bool GameLabelTTF::onTouchBegan(engine::Touch* touch) {
    if (!boundingBox().containsPoint(getTouchLocation(touch))) return false;
    const engine::Vec2 world = touch->location();
    int tag = engine::Node::kInvalidTag;
    for (const auto& child : children()) {
        if (child->tag() >= kLinkTagBase && child->containsWorldPoint(world)) {
            tag = child->tag();
            break;
        }
    }
    if (tag == engine::Node::kInvalidTag) return false;
    restorePressed();
    for (const auto& child : children()) {
        if (child->tag() != tag || m_pressed.size() >= kMaxPressed) continue;
        child->setColor(inverted(child->color()));
        m_pressed.emplace_back(child);
    }
    return true;
}

void GameLabelTTF::onTouchEnded(engine::Touch* touch) {
    if (m_pressed.empty()) return;
    auto* first = dynamic_cast<GameEventLabelTTF*>(m_pressed.front().get());
    TextEvent event = first ? first->getEvent() : TextEvent{};
    // Every piece is restored before the event goes out: its receiver may destroy this label.
    restorePressed();
    // Links fire wherever the finger is lifted, as players are used to.
    dispatchEvent(std::move(event), touch->location());
}

void GameLabelTTF::onTouchCancelled(engine::Touch*) {
    restorePressed();
}

void GameLabelTTF::restorePressed() {
    std::vector<engine::RefPtr<engine::Node>> pressed = std::move(m_pressed);
    m_pressed.clear();
    for (const auto& piece : pressed) piece->setColor(inverted(piece->color()));
}
