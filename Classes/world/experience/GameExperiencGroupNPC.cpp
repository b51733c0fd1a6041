/*
 * Lays out copies of a group's armies in a dialog whose width follows their number. The data come
 * from the map item, its own army first and then those added to it, and the copies are new menu
 * items. Tapping an open one calls the callback passed to init, while the others stay visible but
 * disabled.
 */
#include "world/experience/GameExperiencGroupNPC.h"

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "ui/GameTouchMenu.h"

namespace {
constexpr float kScale = 1.25f;
constexpr float kArmyY = 60;
constexpr float kMargin = 40;
constexpr int kMenuPriority = -129;
constexpr const char* kPassedBadge = "experience/npc/dt_wl_yzf.png";
constexpr const char* kOpenBadge = "experience/npc/dt_wl_ktz.png";
}  // namespace

bool GameExperiencGroupNPC::init(GameExperiencNPC* item, const Callback& onArmy) {
    if (!item) return false;
    std::vector<StructExperiencNPC> armies{item->own()};
    armies.insert(armies.end(), item->m_groupArmies.begin(), item->m_groupArmies.end());
    // The size is in bytes, so a name of a single three-byte Chinese character would leave an
    // empty title once shortened. The general prompt stands in for it.
    std::string title = item->m_name.size() <= 3 ? std::string("请选择") : withoutLastCharacter(item->m_name);
    float width = kArmyWidth * static_cast<float>(armies.size()) + kMargin;
    if (!initWithConfig(title, width, kHeight, true)) return false;
    GameTouchMenu* menu = GameTouchMenu::create();
    menu->setRegisterWithTouchDispatcher(kMenuPriority);
    menu->setContentSize(contentSize());
    menu->setPosition(0, 0);
    for (std::size_t i = 0; i < armies.size(); ++i) {
        const StructExperiencNPC& a = armies[i];
        // The index goes before the open flag here, the reverse of the order in which own() fills
        // StructExperiencNPC. Swapping the two would still compile, as int and bool convert
        // silently.
        auto* army = GameExperiencNPC::create(a.id, a.name, a.passed, a.index, a.open, a.type,
                                              item->m_variant, kScale);
        // Each army is centred in its own slot. Three armies make the dialog 3 * 160 + 40 = 520
        // wide, with centres at 100, 260 and 420.
        army->setPosition(kMargin / 2 + kArmyWidth * (static_cast<float>(i) + 0.5f), kArmyY);
        if (a.open) {
            army->setCallback(onArmy);
            place::sprite(army, a.passed ? kPassedBadge : kOpenBadge, {.position = {-10, 20}, .z = 6});
        } else {
            army->setEnabled(false);
        }
        menu->addChild(army, 1);
    }
    addChild(menu, 2);
    return true;
}

GameExperiencGroupNPC::~GameExperiencGroupNPC() = default;

void GameExperiencGroupNPC::close() {
    GameLayerManager::removeLayer(this, false);
}

// The armies are children of the menu, not of the dialog, so the search goes two levels down.
std::vector<GameExperiencNPC*> GameExperiencGroupNPC::armies() const {
    std::vector<GameExperiencNPC*> found;
    for (const auto& child : children()) {
        for (const auto& grand : child->children()) {
            if (auto* army = dynamic_cast<GameExperiencNPC*>(grand.get())) found.push_back(army);
        }
    }
    return found;
}
