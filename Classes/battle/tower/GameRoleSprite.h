// A general shown small: its head picture with the name on it, or its standing figure (looping)
// with the name across it. Formation boxes place these by their lower-left corner.
#pragma once

#include <string_view>

#include "common/records/GeneralDto.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameRoleSprite : public engine::Node {
public:
    static constexpr int kPictureTag = 100;

    // Head mode shows "head/<head key>.png"; figure mode the looping "<model key>_daiji" (the
    // model's animation file must be loaded first).
    static GameRoleSprite* create(const GeneralDto& general, bool head);
    using engine::Node::init;
    bool init(const GeneralDto& general, bool head);

    long long generalId() const { return m_generalId; }
    bool isHead() const { return m_head == 1; }
    engine::Sprite* picture() const;

private:
    long long m_generalId = 0;
    int m_head = 0;  // 1 head, 0 figure
};
