/*
 * Turns the guide XML into a list of steps and keeps a map of screen anchors beside it. The
 * parser's callbacks feed a local reader, which hangs every entry on the step opened last, and the
 * list moves into the cache once the parse has succeeded. One shared instance is made on first
 * request and dropped by the purge. The static anchor functions work on that instance without
 * creating it, so an anchor stored too early is lost.
 */
#include "entry/guide/GameGuideCache.h"

#include <cstdlib>
#include <string>

#include "base/TextTrim.h"
#include "engine/resources/SaxParser.h"
#include "engine/scene/Director.h"

namespace {

// Purging releases this reference, and with it go the steps, the anchors and the encouragement
// flag together.
engine::RefPtr<GameGuideCache> g_cache;

// Numbers are read leniently: a value that is no number counts as 0.
int toInt(std::string_view text) {
    return decimalValue(text);
}
// The copy is needed because strtof wants a terminated string, which a string_view does not
// promise. "12px" gives 12, and text without a leading number gives 0.
float toFloat(std::string_view text) {
    return std::strtof(std::string(text).c_str(), nullptr);
}
// Only the exact lower-case word counts: "1" and "TRUE" are both false.
bool toBool(std::string_view text) {
    return text == "true";
}

// Builds the steps element by element. The reader hands over each element's own text whole, so
// a speech the parser delivered in several pieces is kept entire.
class GuideFileReader {
public:
    std::vector<GuideStepDto> steps;

    void start(std::string_view name, const engine::XmlAttributes& attributes) {
        if (name == "step") {
            steps.emplace_back();
        } else if (name == "guide") {
            startGuide(attributes);
        } else if (name == "npc") {
            startNpc(attributes);
        } else if (name == "rect") {
            addRect(attributes);
        }
    }
    // The speech goes into the record that startNpc has already put in place. Since startNpc
    // replaces the whole record, a text set before it would be wiped.
    void text(std::string_view name, std::string_view text) {
        if (name == "id" && !steps.empty()) {
            steps.back().id = toInt(text);
        } else if (name == "npc") {
            if (GuideDto* guide = currentGuide()) guide->npc.text = std::string(text);
        }
    }

private:
    // The entry opened last in the step opened last, or null. The pointer goes into a vector, so
    // it must be used before another step or entry is added.
    GuideDto* currentGuide() {
        if (steps.empty() || steps.back().guides.empty()) return nullptr;
        return &steps.back().guides.back();
    }
    void startGuide(const engine::XmlAttributes& attributes) {
        // An entry outside any step has nowhere to go and is dropped.
        if (steps.empty()) return;
        GuideDto guide;
        for (const engine::XmlAttribute& a : attributes) {
            if (a.name == "index") guide.index = toInt(a.value);
            if (a.name == "next") guide.next = toInt(a.value);
            if (a.name == "event") guide.event = toBool(a.value);
            if (a.name == "nextid") guide.nextid = std::string(a.value);
        }
        steps.back().guides.push_back(std::move(guide));
    }
    void startNpc(const engine::XmlAttributes& attributes) {
        GuideDto* guide = currentGuide();
        if (!guide) return;
        GuideNpc npc;
        for (const engine::XmlAttribute& a : attributes) {
            if (a.name == "name") npc.name = std::string(a.value);
            if (a.name == "img") npc.img = std::string(a.value);
            if (a.name == "py") npc.py = toFloat(a.value);
            if (a.name == "h") npc.h = toFloat(a.value);
            if (a.name == "touch") npc.touch = toBool(a.value);
            if (a.name == "auto") npc.isAuto = toBool(a.value);
        }
        // A second figure in the same entry replaces the first, speech included, whereas rects add
        // up.
        guide->npc = std::move(npc);
        guide->hasNpc = true;
    }
    // No position is read here: the overlay works out x and y from the anchor stored under `key`
    // when it shows the entry.
    void addRect(const engine::XmlAttributes& attributes) {
        GuideDto* guide = currentGuide();
        if (!guide) return;
        GuideRect rect;
        for (const engine::XmlAttribute& a : attributes) {
            if (a.name == "key") rect.key = toInt(a.value);
            if (a.name == "w") rect.w = toFloat(a.value);
            if (a.name == "h") rect.h = toFloat(a.value);
            if (a.name == "ap") rect.ap = toFloat(a.value);
            if (a.name == "touch") rect.touch = toBool(a.value);
        }
        guide->rects.push_back(rect);
        guide->hasRect = true;
    }
};

}  // namespace

GameGuideCache* GameGuideCache::sharedGuideCache() {
    if (!g_cache) g_cache = engine::create<GameGuideCache>();
    return g_cache.get();
}

GameGuideCache* GameGuideCache::existing() {
    return g_cache.get();
}

void GameGuideCache::purgeSharedGuideCache() {
    g_cache = nullptr;
}

bool GameGuideCache::init() {
    // The result is not passed on, so without a readable file the cache still exists and can hold
    // anchors.
    readFile(kGuideFile);
    return true;
}

bool GameGuideCache::readFile(std::string_view name) {
    GuideFileReader reader;
    engine::ElementTextReader sax(
        [&reader](std::string_view element, const engine::XmlAttributes& attributes) {
            reader.start(element, attributes);
        },
        [&reader](std::string_view element, std::string_view text) { reader.text(element, text); });
    // Leaving here drops the half-read steps together with the reader.
    if (!engine::SaxParser::parseFile(name, sax)) return false;
    m_steps = std::move(reader.steps);
    engine::Size win = engine::Director::instance().winSize();
    // The anchor sits 30 units in from both edges: a 1280 by 720 window gives (1250, 690).
    m_points.emplace(kCornerAnchor, engine::Vec2(win.width - 30, win.height - 30));
    return true;
}

GuideStepDto GameGuideCache::getGuideStepByStep(int step) const {
    for (const GuideStepDto& s : m_steps) {
        if (s.id == step) return s;
    }
    return GuideStepDto{};
}

void GameGuideCache::setRectPoint(int key, engine::Vec2 point, bool replace) {
    if (!g_cache) return;
    // emplace leaves a stored key untouched, so the old point has to be erased first for the new
    // one to take its place.
    if (replace) g_cache->m_points.erase(key);
    g_cache->m_points.emplace(key, point);
}

engine::Vec2 GameGuideCache::getRectPoint(int key) {
    if (!g_cache) return engine::Vec2(0, 0);
    auto found = g_cache->m_points.find(key);
    return found == g_cache->m_points.end() ? engine::Vec2(0, 0) : found->second;
}

bool GameGuideCache::hasRectPoint(int key) {
    return g_cache && g_cache->m_points.count(key) > 0;
}

bool GameGuideCache::takeEncourage() {
    bool before = m_encourage;
    m_encourage = true;
    return before;
}
