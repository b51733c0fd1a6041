// The rich-text mark-up and the labels on fuzzed text: the first byte sets the font size, the
// second the wrap width (0: one line), the rest is the text. It is shown by the game's rich-text
// label, with taps over it for its links, resized and changed, and by the engine's plain label,
// each on the game's scene for a frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "engine/text/Label.h"
#include "fuzz/support/ByteReader.h"
#include "fuzz/support/FuzzRig.h"

namespace {

// One game for the whole run: nothing here talks to the server, and the labels leave with their
// input. It is never destroyed, so nothing depends on the order in which the process ends.
fuzz::Rig& rig() {
    static fuzz::Rig* shared = std::make_unique<fuzz::Rig>().release();
    return *shared;
}

void tapAcross(engine::Node* label) {
    engine::Size size = label->contentSize();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            rig().tap(label->convertToWorldSpace(
                engine::Vec2(size.width * (column + 0.5f) / 5, size.height * (row + 0.5f) / 3)));
        }
    }
}

void richLabel(const std::string& text, float size, float wrap) {
    GameLabelTTF* label = GameLabelTTF::create(text, "", size, wrap);
    if (!label) return;
    label->setPosition(480, 320);
    label->setRegisterWithTouchDispatcher(GameLabelTTF::kDefaultTouchPriority);
    rig().scene()->addChild(label, 100);
    rig().frame();
    tapAcross(label);
    rig().frame();
    label->setFontSize(size + 6);
    label->setText(text + text);
    rig().frame();
    label->removeFromParent();
}

void plainLabel(const std::string& text, float size, float wrap) {
    engine::Label* label = engine::Label::create(text, "", size, engine::Size{wrap, 0});
    if (!label) return;
    label->setPosition(480, 320);
    rig().scene()->addChild(label, 100);
    rig().frame();
    label->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    float fontSize = static_cast<float>(4 + in.u8() % 60);
    float wrap = static_cast<float>(in.u8()) * 4;
    std::string text = in.restText();
    std::vector<engine::Node*> before;
    for (const auto& child : rig().scene()->children()) before.push_back(child.get());
    richLabel(text, fontSize, wrap);
    plainLabel(text, fontSize, wrap);
    rig().frame();
    // What the taps on links opened goes with the input, so the next one starts on the same scene.
    std::vector<engine::RefPtr<engine::Node>> after = rig().scene()->children();
    for (const auto& child : after) {
        if (std::find(before.begin(), before.end(), child.get()) == before.end()) child->removeFromParent();
    }
    rig().frame();
    fuzz::endOfFrame();
    return 0;
}
