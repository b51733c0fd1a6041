// The figure every battle fighter stands on: its animated model over a shadow, the poses it
// switches between (idle loop, attack, hit, death) and the floating number of an HP change. The
// model's animations come from "fight/npc/<key>.xml"; a pose that is missing becomes a short wait,
// so a fighter without pictures still lets its battle go on.
#pragma once

#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class FightFigure : public engine::Node {
public:
    static constexpr int kModelTag = 111;
    // Where the floating numbers go in the fighter's parent.
    static constexpr int kNumberZOrder = 1000;

    // Stores the model key and loads its animation file.
    void setPath(std::string_view modelKey);
    const std::string& modelKey() const { return m_modelKey; }
    static std::string modelFile(std::string_view modelKey);

    engine::Sprite* getSprite() const;
    void setFlipX(bool flip);
    // Stops the figure's actions and runs `action` on it; nothing without a figure.
    void stopAndRunAction(engine::Action* action);
    void changeAtionDaiji();
    void hide() { setVisible(false); }
    // The model's animation of this pose ("_gongji", "_shouji"...), or a second's wait.
    engine::FiniteTimeAction* pose(std::string_view suffix) const;

protected:
    void addShadow();
    // The idle loop as the model, hanging from the fighter's origin; null without pictures.
    engine::Sprite* addModel();
    // The number rises at the fighter's place in its parent and goes.
    void showNumber(int value, bool heal);

private:
    std::string m_modelKey;
};
