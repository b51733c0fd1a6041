// The form that founds a legion: a force, a name, a one-character banner and a sign. The checks
// run in a fixed order and stop at the first failure, so no incomplete request is ever sent.
#pragma once

#include <string>

#include "base/InputMessage.h"
#include "engine/scene/Layer.h"

class GameEditBox;
class GameTextView;
class UIRadio;

class LegionCreatePanel : public engine::Layer {
public:
    static constexpr int kMaxName = 27;
    static constexpr int kMaxBanner = 6;
    static constexpr int kMaxSign = 30;

    static LegionCreatePanel* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size);

    void onEnter() override;
    void onExit() override;
    // The creation reply is the legion window's.
    virtual void onMsg(InputMessage*) {}

    void controlForce(engine::Ref* sender, uint32_t event);
    void controlCreate(engine::Ref* sender, uint32_t event);

    // The first failing check's toast, or empty when the form may be sent.
    std::string checkForm() const;

    std::string m_name;
    std::string m_banner;
    int m_nation = 0;
    std::string m_sign;
    GameEditBox* m_nameBox = nullptr;    // child
    GameEditBox* m_bannerBox = nullptr;  // child
    GameTextView* m_signView = nullptr;  // child
    UIRadio* m_forces[3] = {};           // children

private:
    void drawForm();
    void drawForces(engine::Node* form);
    void showForceText();
    void readFields();

    engine::Node* m_form = nullptr;  // child
};
