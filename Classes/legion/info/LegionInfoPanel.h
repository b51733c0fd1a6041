// The legion's facts, its officers and its sign. Every member may leave here; the leader also
// dissolves the legion (with a countdown he can cancel), renames it, updates the sign and
// upgrades the badge, which raises the member limit.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "legion/window/LegionMessages.h"

class GameTextView;

class LegionInfoPanel : public engine::Layer {
public:
    static constexpr int kSignMax = 30;
    static constexpr int kNameMax = 27;

    static LegionInfoPanel* create(bool isLeader, engine::Size size);
    using engine::Layer::init;
    bool init(bool isLeader, engine::Size size) { return initLayer(isLeader, size); }
    virtual bool initLayer(bool isLeader, engine::Size size);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void controlLeave(engine::Ref* sender, uint32_t event);
    void controlDissolve(engine::Ref* sender, uint32_t event);
    void controlCancelDissolve(engine::Ref* sender, uint32_t event);
    void controlSign(engine::Ref* sender, uint32_t event);
    void controlRename(engine::Ref* sender, uint32_t event);
    void controlUpgradeBadge(engine::Ref* sender, uint32_t event);

    // Leader, elders, protectors, hall masters, incense masters.
    std::array<std::string, 5> m_officers;
    std::string m_founder;
    std::string m_forceName;
    std::string m_legionName;
    int m_level = 0;
    std::string m_badgeName;
    int m_badgeLevel = 0;
    int m_badgeCost = 0;  // gold; 0 or less: the badge is at its top level
    int m_limitGain = 0;
    std::string m_signText;
    int m_renameCost = 0;
    long long m_dissolveLeft = 0;  // ms as of m_receivedAt; 0: none pending
    long long m_receivedAt = 0;
    bool m_loaded = false;
    bool m_isLeader = false;
    GameTextView* m_signView = nullptr;  // child
    std::string m_newName;

    // Whole seconds until the legion dissolves, never below 0.
    long long dissolveSecondsLeft() const;

private:
    void readInfo(InputMessage* message);
    // Leaving the legion closes the legion window.
    void closeWindow();
    void draw();
    void drawFacts();
    void drawOfficers();
    void drawButtons();
    void onDissolveOver();
    void onLeaveAnswer(bool ok);
    void onNewName(engine::Node* dialog, std::optional<std::string> text);
    void onRenameAnswer(bool ok);
    void onUpgradeAnswer(bool ok);

    engine::Node* m_drawing = nullptr;  // child
    engine::Node* m_buttons = nullptr;  // child
    MessageHandlers m_handlers{this};
    // The name each rename asked for: the answer names none, and the leader may have asked for
    // another by the time it comes.
    RequestBook<std::string> m_renameAsks{msg::kLegionRename};
};
