// Feature unlocking: which features the server has opened for the player, copied into the
// layer manager's open flags that the HUD and other screens read, and the one way into the
// features the server must first allow: a screen asks to open a feature by id, and only the
// server's answer opens its screen, so a refused feature never opens.
#pragma once

#include <array>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameLayerManager.h"
#include "common/RequestBook.h"
#include "engine/core/Ref.h"
#include "entry/main/ShownScreen.h"

namespace msg {
constexpr int kOpenFunWithId = 81005;  // {int32 feature} -> {int32 feature to show}
}  // namespace msg

// Feature ids of the unlock service.
enum EUnopenedFun : int {
    kFunExplore = 1,
    kFunUnused = 2,
    kFunAddHp = 3,
    kFunWriteBook = 4,
    kFunTransport = 5,
    kFunTour = 6,
    kFunMeridian = 7,
    kFunAcupoint = 8,
    kFunPavilionRecruit = 10,
    kFunTeaHouse = 11,
    kFunMines = 12,
    kFunArena = 13,
    kFunFete = 14,
    kFunTower = 15,
    kFunBody = 16,
    kFunPavilion = 17,
    kFunStagePass = 18,
    kFunMusic = 19,
};

class GameUnopenedFun : public engine::Ref {
public:
    // The feature behind each of the layer manager's open flags, by flag index. The order is the
    // one every reader of the flags was written against; feature 9 has no flag.
    static constexpr std::array<int, GameLayerManager::kFeatureCount> kFlagFeatures = {
        kFunAddHp, kFunUnused,   kFunExplore,   kFunTour,     kFunTransport, kFunWriteBook,       kFunFete,
        kFunArena, kFunTeaHouse, kFunMines,     kFunMeridian, kFunAcupoint,  kFunPavilionRecruit, kFunBody,
        kFunTower, kFunPavilion, kFunStagePass, kFunMusic};

    // The service, made on the first call with its two replies registered.
    static GameUnopenedFun* Instance();
    // Drops the service and its replies (login, change of server, logout); until the next
    // `Instance` the replies are dropped unread.
    static void purgeInstance();
    static bool exists();

    bool init();

    // Asks for the open features (83023, locked).
    void requestOpenFunData();
    // Asks to open a feature (81005, locked); the answer opens its screen.
    void requestOpenFunWithId(int fun);
    bool valiOpenFunWithId(int fun) const;
    // The layer manager's open flag of a feature; false for a feature without one.
    static bool isFunOpen(int fun);

    void OnOpneFunMsg(InputMessage* message);
    void responeOpneFunWithId(InputMessage* message);

    const std::vector<int>& openIds() const { return m_openIds; }
    bool isFirstList() const { return m_firstList; }

private:
    // The first list of a login puts the main screen over the login cover.
    void showMainScreen();

    std::vector<int> m_openIds;
    bool m_firstList = true;
    MessageHandlers m_handlers{this};
    // The feature last asked to open: an answer names its feature, and a late answer for one
    // the player has since given up (asking for another, or the same again) opens nothing.
    RequestBook<int> m_openAsks{msg::kOpenFunWithId, Answers::ByKey};
    // What the player looked at when the last feature was asked for: an answer that comes after
    // the reply lock gave up opens nothing over anything else.
    ShownScreen m_askedOn;
};

// Opens the screen the server named in an open answer; ids without a screen do nothing.
void openUnlockedFeature(int fun);
