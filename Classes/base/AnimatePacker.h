// Frame animations described by small XML files: the sheets they name go into the sprite-frame
// cache, their animations into the animation cache, and the packer remembers what came from which
// file so that freeing a file takes exactly that away again. It also makes ready-to-run animated
// sprites and actions by animation name.
//
// A description file:
//   <animations>
//     <plist>hero.plist</plist>                  sheets, relative to the description file
//     <animation>
//       <name>hero_daiji</name><delay>0.1</delay><flipX>true</flipX><flipY>false</flipY>
//       <spriteFrame>hero_daiji_01.png</spriteFrame> ...   frames in playing order
//     </animation>
//   </animations>
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

class AnimatePacker {
public:
    // One animation as the file describes it.
    struct Animate {
        std::string m_animName;
        float m_delay = 0;  // seconds a frame
        bool m_flipX = false, m_flipY = false;
        std::vector<std::string> m_frameNames;
    };

    // Loads the file once; a second call with the same path does nothing, and so does any later
    // call for a file that could not be read.
    void loadAnimations(std::string_view path);
    // Undoes `loadAnimations`; running animations keep their frames.
    void freeAnimations(std::string_view path);
    bool isLoaded(std::string_view path) const { return m_loaded.count(path) > 0; }
    // The description files loaded and not freed.
    const std::set<std::string, std::less<>>& loadedFiles() const { return m_loaded; }

    // The description of a loaded animation, or null.
    const Animate* getAnimation(std::string_view name) const;
    // A new action that plays the animation once; null for a name the packer does not hold.
    engine::Animate* getAnimate(std::string_view name);
    // Mirroring as the description says, then the animation once.
    engine::Sequence* getSequence(std::string_view name);
    // The actions chained in order; there should be at least two.
    engine::Sequence* createSequence(const std::vector<engine::FiniteTimeAction*>& actions);
    template <class... More>
    engine::Sequence* createSequence(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second,
                                     More*... more) {
        return createSequence({first, second, static_cast<engine::FiniteTimeAction*>(more)...});
    }

    // A sprite showing the first frame, mirrored as described, anchored at its centre; it does not
    // run. Null for a name the packer does not hold. `animation`, when given, receives the
    // cached animation.
    engine::Sprite* getAnimateSprite(std::string_view name, engine::Animation** animation = nullptr);
    // The sprite playing the animation for ever; with `pingPong` each cycle plays forwards, then
    // backwards.
    engine::Sprite* getAnimateSpriteLoop(std::string_view name, bool pingPong);
    // The sprite playing the animation once, then `then` when given (a removal, say).
    engine::Sprite* getAnimateSpriteEx(std::string_view name, engine::FiniteTimeAction* then = nullptr);

private:
    struct Sheet {
        int users = 0;       // loaded description files that name it
        bool owned = false;  // the packer read it (it was not loaded before)
    };
    struct File {
        std::vector<std::string> sheets;  // resolved paths
        std::set<std::string, std::less<>> names;
    };
    bool parse(std::string_view path, std::vector<std::string>& sheets, std::vector<Animate>& records);
    void addSheet(const std::string& sheet);
    void dropSheet(const std::string& sheet);
    void addAnimation(const std::string& path, File& file, Animate record);
    engine::Animation* cachedAnimation(std::string_view name) const;

    std::set<std::string, std::less<>> m_loaded;
    std::map<std::string, File, std::less<>> m_files;
    std::map<std::string, Animate, std::less<>> m_animates;
    std::map<std::string, std::string, std::less<>> m_ownerOf;  // animation name -> description file
    std::map<std::string, Sheet, std::less<>> m_sheets;
};
