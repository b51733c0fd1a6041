#include "base/GameEventLabelTTF.h"

#include "engine/render/DrawNode.h"

GameEventLabelTTF* GameEventLabelTTF::create(std::string_view text, std::string_view fontName,
                                             float fontSize) {
    return engine::create<GameEventLabelTTF>(text, fontName, fontSize);
}

bool GameEventLabelTTF::init(std::string_view text, std::string_view fontName, float fontSize) {
    return engine::Label::init(text, fontName, fontSize);
}

void GameEventLabelTTF::draw(engine::Renderer& renderer, const engine::Affine& transform) {
    engine::Label::draw(renderer, transform);
    // Just above the bottom edge and short of both ends, so neighbouring links stay apart.
    const engine::Color3B c = color();
    engine::drawLine(renderer, transform, {1, 1}, {contentSize().width - 2, 1}, {c.r, c.g, c.b, 255}, 1);
}
