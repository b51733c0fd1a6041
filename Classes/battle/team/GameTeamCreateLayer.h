// The small dialog over the team lobby that creates a party: a level limit and who may join.
#pragma once

#include "common/GameDialogBase.h"
#include "common/GameLayer.h"

class GameEditBox;
class GameTeamLayer;
class UISelectBox;

class GameTeamCreateLayer : public GameLayer {
public:
    // The frame of the dialog; its close button takes the whole create layer away.
    class TDialog : public GameDialogBase {
    public:
        ENGINE_CREATE_FUNC(TDialog)
        void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    };

    static GameTeamCreateLayer* create(GameTeamLayer* lobby);
    bool init(GameTeamLayer* lobby);
    using GameLayer::init;
    bool isFull() override { return false; }

    // Checks the level limit, asks the server for the party and closes.
    void createTeam(engine::Ref*, uint32_t);
    GameEditBox* editBox() const { return m_editBox; }
    UISelectBox* selectBox() const { return m_selectBox; }

private:
    GameEditBox* m_editBox = nullptr;    // child
    UISelectBox* m_selectBox = nullptr;  // child of the dialog
    engine::WeakRef<GameTeamLayer> m_lobby;
};
