// The legion war tab: the rules, the time until the war starts, the glory board and the button
// that enters the war.
#pragma once

#include <string>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "legion/window/LegionMessages.h"

class UIButtonObject;

class LegionFightPanel : public engine::Layer {
public:
    static constexpr int kBoxTag = 1001;

    static LegionFightPanel* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size) { return initLayer(size); }
    virtual bool initLayer(engine::Size size);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void controlGlory(engine::Ref* sender, uint32_t event);
    void controlJoin(engine::Ref* sender, uint32_t event);

    UIButtonObject* m_joinButton = nullptr;  // child, while on stage
    std::string m_rulesText;
    long long m_startLeft = 0;
    bool m_canJoin = false;
    long long m_receivedAt = 0;
    bool m_loaded = false;

private:
    void draw();
    void onStarted();

    engine::Node* m_box = nullptr;  // child
    MessageHandlers m_handlers{this};
    // The joins asked while the tab is shown: a join the player left with the tab or the window
    // opens no war room when its answer comes late.
    RequestBook<int> m_joinAsks{msg::kLegionWarJoin};
};
