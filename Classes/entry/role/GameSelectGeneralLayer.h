// Role creation: the player turns a carousel of four starting roles by swiping, reads the chosen
// role's strengths beside its attack animation, types or draws a nickname and creates the role.
#pragma once

#include <array>
#include <cstdint>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "entry/cover/LoginMessages.h"

class GameEditBox;

class GameSelectGeneralLayer : public GameLayer {
public:
    static constexpr int kNameBoxTag = 991;
    static constexpr int kInfoPanelTag = 9981;
    static constexpr int kAnimationPanelTag = 9979;
    static constexpr int kPanelContentTag = 9980;
    static constexpr int kTouchPriority = 1;
    static constexpr int kMaxNameCharacters = 6;
    static constexpr int kNameBoxLength = 40;
    // A swipe shorter than this (or exactly this) is a tap.
    static constexpr float kSwipeDistance = 20;
    static constexpr float kTurnSeconds = 0.6f;
    static constexpr uint8_t kBackOpacity = 150;
    static constexpr int kSlots = 4;

    ENGINE_CREATE_FUNC(GameSelectGeneralLayer)
    bool init() override;
    ~GameSelectGeneralLayer() override;

    void randomName(engine::Ref* sender, uint32_t event);
    void creatGeneralClick(engine::Ref* sender, uint32_t event);
    void closeButtonEvent(engine::Ref* sender, uint32_t event);
    void setInfo();
    void roleAnimation();
    // Turns the carousel one slot: to the left for dx < 0, to the right otherwise.
    void adjustScrollView(float dx);

    void onCreateRoleResult(InputMessage* message);
    void onRandName(InputMessage* message);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    int roleIndex() const { return m_roleIndex; }
    // The picture in the front slot.
    engine::Node* frontPicture() const { return m_inSlot[0]; }
    GameEditBox* nameBox() const { return m_nameBox; }

private:
    void addFrame();
    void addCarousel();
    void addBottomBand();
    // Every picture moves one slot; `step` +1 moves front to left, -1 front to right.
    void turn(int step);
    // The kind of names that suits the role shown: 1 for the first two roles, else 2.
    int nameKind() const { return m_roleIndex <= 2 ? 1 : 2; }

    int m_roleIndex = 1;
    engine::Vec2 m_touchStart;
    // Slot nodes front, left, back, right, and the picture each one holds.
    std::array<engine::Node*, kSlots> m_slots{};
    std::array<engine::Node*, kSlots> m_inSlot{};
    float m_bandHeight = 0;            // touches below it belong to the bottom band's controls
    GameEditBox* m_nameBox = nullptr;  // child
    MessageHandlers m_handlers{this};
    // The kind of each random name asked for: a name of the kind the player has turned away from
    // is not written into the box.
    RequestBook<int> m_names{msg::kRandomName};
};
