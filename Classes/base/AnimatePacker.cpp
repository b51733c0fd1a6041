/*
 * Loading a description file parses it into sheet names and animation records, reads the sheets
 * into the frame cache, then builds an animation from each record and registers it by name. Sheets
 * are counted by user and names are tied to the file that last defined them, so freeing one file
 * leaves alone what another still needs. The sprite and action makers work only from names that
 * are both described here and present in the animation cache.
 */
#include "base/AnimatePacker.h"

#include <charconv>
#include <cmath>

#include <fmt/printf.h>

#include "base/TextTrim.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBox.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SaxParser.h"

namespace {

// Where the short-chain notice says the fault lies.
constexpr const char* kSourcePath = "jni/../../Classes/base/AnimatePacker";
constexpr int kSourceLine = 338;

// Seconds a frame; text that is not a usable number gives 0.
float seconds(std::string_view text) {
    text = trimmed(text);
    // from_chars takes no leading plus sign, so "+0.1" is stripped to "0.1" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    // The end position is not checked: "0.1s" still reads as 0.1.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value) || value < 0) return 0;
    return value;
}

// `name` taken from `folder`, with "." and ".." steps worked out, so that a sheet in a sibling
// folder is found; a path that would climb out of the asset folders is left for the look-up to
// refuse.
std::string relativeTo(const std::string& folder, std::string_view name) {
    // The steps are views into `joined`, which must stay unchanged while they are in use. The two
    // parts are joined as they stand, so `folder` has to end with its own slash. For example
    // "ui/hero/" and "../common/a.plist" leave the steps ui, common, a.plist and give
    // "ui/common/a.plist".
    std::vector<std::string_view> steps;
    std::string joined = folder + std::string(name);
    std::string_view rest = joined;
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (step == ".") continue;
        if (step == "..") {
            // Nothing is left to step back from, so the path goes back unresolved.
            if (steps.empty() || steps.back() == "..") return joined;
            steps.pop_back();
            continue;
        }
        steps.push_back(step);
    }
    std::string path;
    for (std::string_view step : steps) {
        if (!path.empty()) path += '/';
        path += step;
    }
    return path;
}

}  // namespace

// Collects only; no cache is touched until the whole file has been read. An opening animation
// element starts a new record, and the texts that follow fill the latest one, so the order of the
// fields inside an animation does not matter, except that spriteFrame elements keep their order.
// After a failure the lists may be partly filled, and the caller drops them.
bool AnimatePacker::parse(std::string_view path, std::vector<std::string>& sheets,
                          std::vector<Animate>& records) {
    engine::ElementTextReader reader(
        [&](std::string_view element, const engine::XmlAttributes&) {
            if (element == "animation") records.emplace_back();
        },
        [&](std::string_view element, std::string_view text) {
            if (element == "plist") {
                sheets.emplace_back(trimmed(text));
                return;
            }
            // A text outside any animation, before the first one, has no record to go to.
            if (records.empty()) return;
            Animate& record = records.back();
            if (element == "name") {
                record.m_animName = trimmed(text);
            } else if (element == "delay") {
                record.m_delay = seconds(text);
            } else if (element == "flipX") {
                // Only the exact word counts: "True" or "1" leaves the picture unmirrored.
                record.m_flipX = trimmed(text) == "true";
            } else if (element == "flipY") {
                record.m_flipY = trimmed(text) == "true";
            } else if (element == "spriteFrame") {
                record.m_frameNames.emplace_back(trimmed(text));
            }
        });
    return engine::SaxParser::parseFile(path, reader);
}

void AnimatePacker::loadAnimations(std::string_view path) {
    if (isLoaded(path)) return;
    // Marked before reading, so that a file that cannot be read is not tried again and again.
    m_loaded.emplace(path);
    std::vector<std::string> sheets;
    std::vector<Animate> records;
    // The path is now in m_loaded but has no entry in m_files. freeAnimations copes with that, and
    // calling it is what allows another attempt.
    if (!parse(path, sheets, records)) return;

    std::string key(path);
    File& file = m_files[key];
    std::string folder = engine::FileUtils::directoryOf(path);
    for (const std::string& sheet : sheets) {
        if (sheet.empty()) continue;
        file.sheets.push_back(relativeTo(folder, sheet));
        addSheet(file.sheets.back());
    }
    // Must follow the sheets, since addAnimation looks its frames up in the cache they fill.
    for (Animate& record : records) addAnimation(key, file, std::move(record));
}

// Counts one more user of the sheet; only the first reads it. A file that names a sheet twice
// counts twice, and its list holds the sheet twice, so freeing it brings the count back evenly.
void AnimatePacker::addSheet(const std::string& sheet) {
    Sheet& entry = m_sheets[sheet];
    if (entry.users++ > 0) return;
    auto& frames = engine::SpriteFrameCache::instance();
    // Asked before reading: afterwards the sheet would look loaded in either case, and dropSheet
    // could not tell whether it may remove the frames.
    entry.owned = !frames.isSheetLoaded(sheet);
    if (entry.owned) frames.addSpriteFramesWithFile(sheet);
}

// The counterpart of addSheet: the frames go with the last user, and only if the packer itself
// read them.
void AnimatePacker::dropSheet(const std::string& sheet) {
    auto it = m_sheets.find(sheet);
    if (it == m_sheets.end() || --it->second.users > 0) return;
    // Another description file, or a screen that read the sheet itself, may still want its frames.
    if (it->second.owned) engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
    m_sheets.erase(it);
}

void AnimatePacker::addAnimation(const std::string& path, File& file, Animate record) {
    if (record.m_animName.empty()) {
        engine::log("animations: an animation without a name in {}", path);
        return;
    }
    auto& frameCache = engine::SpriteFrameCache::instance();
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (const std::string& name : record.m_frameNames) {
        // A frame that no sheet holds is left out rather than shown as a blank step.
        if (engine::SpriteFrame* frame = frameCache.spriteFrameByName(name)) frames.emplace_back(frame);
    }
    // Refusing an empty animation here is what lets getAnimateSprite take the first frame without
    // a check.
    if (frames.empty()) {
        engine::log("animations: {} in {} has no frame to show", record.m_animName, path);
        return;
    }
    engine::Animation* animation = engine::Animation::create(std::move(frames), record.m_delay);
    engine::AnimationCache::instance().addAnimation(animation, record.m_animName);

    // Names are shared by all files: a later file that uses one takes it over, and freeing the
    // earlier file must not take it away again.
    auto owner = m_ownerOf.find(record.m_animName);
    // Say a.xml and then b.xml both define "run". The name leaves a.xml's set and its owner
    // becomes b.xml, so freeing a.xml no longer removes it. The earlier animation does not come
    // back when b.xml is freed. Within one file the later record simply replaces the earlier.
    if (owner != m_ownerOf.end() && owner->second != path) {
        if (auto previous = m_files.find(owner->second); previous != m_files.end())
            previous->second.names.erase(record.m_animName);
    }
    m_ownerOf[record.m_animName] = path;
    file.names.insert(record.m_animName);
    std::string name = record.m_animName;
    m_animates[name] = std::move(record);
}

void AnimatePacker::freeAnimations(std::string_view path) {
    auto loaded = m_loaded.find(path);
    if (loaded == m_loaded.end()) return;
    m_loaded.erase(loaded);
    auto it = m_files.find(path);
    // A file that could not be parsed ends here; forgetting its path was all there was to undo.
    if (it == m_files.end()) return;
    // Taken out of the map first, so the lists stay valid after the entry is erased.
    File file = std::move(it->second);
    m_files.erase(it);
    for (const std::string& sheet : file.sheets) dropSheet(sheet);
    for (const std::string& name : file.names) {
        engine::AnimationCache::instance().removeAnimationByName(name);
        m_animates.erase(name);
        m_ownerOf.erase(name);
    }
}

const AnimatePacker::Animate* AnimatePacker::getAnimation(std::string_view name) const {
    auto it = m_animates.find(name);
    return it == m_animates.end() ? nullptr : &it->second;
}

// Null unless both the description and the cached animation exist; the cache is shared, so one can
// be there without the other.
engine::Animation* AnimatePacker::cachedAnimation(std::string_view name) const {
    // An animation that reached the cache some other way has no description to mirror it by.
    if (!getAnimation(name)) return nullptr;
    return engine::AnimationCache::instance().animationByName(name);
}

engine::Animate* AnimatePacker::getAnimate(std::string_view name) {
    engine::Animation* animation = cachedAnimation(name);
    return animation ? engine::Animate::create(animation) : nullptr;
}

engine::Sequence* AnimatePacker::getSequence(std::string_view name) {
    const Animate* record = getAnimation(name);
    engine::Animate* animate = getAnimate(name);
    if (!record || !animate) return nullptr;
    // The flips stand first in the chain so that they are applied before the animation starts.
    return engine::Sequence::create(engine::FlipX::create(record->m_flipX),
                                    engine::FlipY::create(record->m_flipY), animate);
}

engine::Sequence* AnimatePacker::createSequence(const std::vector<engine::FiniteTimeAction*>& actions) {
    // A chain of fewer than two is a programming fault worth stopping a tester for; the actions
    // given still run.
    if (actions.size() < 2) {
        engine::messageBox(fmt::sprintf("%s function:%s line:%d", kSourcePath, "createSequence", kSourceLine),
                           "Assert error");
    }
    // After the notice a single action still becomes a sequence; an empty list gives null.
    if (actions.empty()) return nullptr;
    return engine::Sequence::create(actions);
}

engine::Sprite* AnimatePacker::getAnimateSprite(std::string_view name, engine::Animation** animation) {
    engine::Animation* cached = cachedAnimation(name);
    // Written on failure too, so the caller's pointer becomes null and never keeps an old value.
    if (animation) *animation = cached;
    if (!cached) return nullptr;
    const Animate* record = getAnimation(name);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(cached->frames().front().get());
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setFlipX(record->m_flipX);
    sprite->setFlipY(record->m_flipY);
    return sprite;
}

engine::Sprite* AnimatePacker::getAnimateSpriteLoop(std::string_view name, bool pingPong) {
    engine::Sprite* sprite = getAnimateSprite(name);
    engine::Animate* forwards = getAnimate(name);
    if (!sprite || !forwards) return nullptr;
    engine::FiniteTimeAction* cycle = forwards;
    // Frames 1 2 3 play as 1 2 3 3 2 1, and then the cycle starts over.
    if (pingPong) cycle = engine::Sequence::create(forwards, forwards->reverse());
    sprite->runAction(engine::RepeatForever::create(cycle));
    return sprite;
}

engine::Sprite* AnimatePacker::getAnimateSpriteEx(std::string_view name, engine::FiniteTimeAction* then) {
    engine::Sprite* sprite = getAnimateSprite(name);
    engine::Animate* once = getAnimate(name);
    if (!sprite || !once) return nullptr;
    if (then) {
        // Both run on the same sprite, `then` starting once the last frame's time is over.
        sprite->runAction(engine::Sequence::create(once, then));
    } else {
        sprite->runAction(once);
    }
    return sprite;
}
