// The town hub, the usual body of the main screen: one town picture covering the window with the
// townsfolk standing on it, each with a name plate; tapping one opens the feature it stands for.
// Townsfolk of features the server has not opened yet stay away, and since the town is rebuilt
// each time it is shown, they appear as soon as their feature opens.
#pragma once

#include <array>
#include <string>

#include "common/GameLayer.h"
#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/MenuItem.h"

class GameTownLayer : public GameLayer {
public:
    static constexpr int kNpcCount = 10;
    static constexpr const char* kTownPicture = "town/dt_cz.jpg";
    static constexpr const char* kShadow = "ui/shadow.png";
    static constexpr const char* kAnimationFile = "town/npc/{}.xml";
    static constexpr int kPawnShopGuideRect = 101;
    static constexpr int kPawnShopNpc = 6;

    // One townsperson: animation key (empty for none), name plate, standing point on the town
    // picture and the size of the touch area around it.
    struct Npc {
        std::string animation;
        std::string title;
        engine::Vec2 point;
        engine::Size touch;
    };
    static const std::array<Npc, kNpcCount>& npcTable();

    static GameTownLayer* create();
    bool init() override;
    ~GameTownLayer() override;

    // Whether townsperson `index` stands in the town now; false for an index outside the table.
    static bool valiOpenFunNpc(int index);
    // How much the town picture is scaled to cover the window.
    static float townScale();

    void menuNPCClickEvent(engine::Ref* sender);
    // The town picture while the town is shown, else null.
    engine::Sprite* picture() const { return m_picture; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildTown();
    void showGuide();
    void createNPCAnimate(engine::Node* parent, const std::string& key, engine::Vec2 point, float shadowLift);
    engine::MenuItem* createNPCMenuItemRect(engine::Node* parent, const std::string& title, int index,
                                            float labelLift);

    engine::Sprite* m_picture = nullptr;  // a child while shown
};

// Fills the townsfolk table; the table is also filled on first use.
void initTownNpcTables();
