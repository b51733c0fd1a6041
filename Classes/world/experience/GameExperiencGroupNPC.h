// The chooser for several armies standing on one place: each army of the group side by side, the
// open ones tappable and badged as beaten or not.
#pragma once

#include <functional>

#include "common/GameDialogBase.h"
#include "world/experience/GameExperiencNPC.h"

class GameExperiencGroupNPC : public GameDialogBase {
public:
    static constexpr float kArmyWidth = 160;
    static constexpr float kHeight = 200;
    using Callback = engine::MenuItem::Callback;
    static GameExperiencGroupNPC* create(GameExperiencNPC* item, const Callback& onArmy) {
        return engine::create<GameExperiencGroupNPC>(item, onArmy);
    }
    using GameDialogBase::init;
    virtual bool init(GameExperiencNPC* item, const Callback& onArmy);
    ~GameExperiencGroupNPC() override;
    bool isFull() override { return false; }
    virtual void close();

    std::vector<GameExperiencNPC*> armies() const;
};
