// "肉身": body cultivation. The body passes through eight stages; in each the player trains seven
// attributes with gathering pills and then breaks through with marrow pills, helped by a blessing.
// From the fourth stage on the body scripture is upgraded too. The server decides everything; the
// window shows the last state it sent and asks again after every action.
#pragma once

#include <optional>
#include <string>

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "general/body/BodyMessages.h"

class UIButtonObject;
class UICheckBox;
class UIProgressBar;
class GameLabelTTF;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameBodyLayer : public GameDialogBase {
public:
    static constexpr int kContentTag = 100;
    static constexpr int kAttributeTag = 111, kBreakTag = 222, kWheelTag = 333, kTakeTag = 444,
                         kScriptureTag = 555;
    static constexpr int kStageNameTag = 500;
    static constexpr uint32_t kPointerEvent = 256;
    static constexpr int kCountMaxLength = 125;

    static GameBodyLayer* create();
    bool init() override;

    // ---- Buttons and boxes ----
    void fuYongButtonCallBack(engine::Ref* sender, uint32_t event);
    void fuYiJianYongButtonCallBack(engine::Ref* sender, uint32_t event);
    void tuPoButtonCallBack(engine::Ref* sender, uint32_t event);
    void yiJianTuButtonCallBack(engine::Ref* sender, uint32_t event);
    void rouShenShenJiCallBack(engine::Ref* sender, uint32_t event);
    void rouShenZhenJinCallBack(engine::Ref* sender, uint32_t event);
    void starButtonCallBack(engine::Ref* sender, uint32_t event);
    void useYuanBaoJuQiDanCallBack(engine::Ref* sender, uint32_t event);
    void useYuanBaoCallBack(engine::Ref* sender, uint32_t event);
    void useZhenJinYuanBaoCallBack(engine::Ref* sender, uint32_t event);
    // The typed counts of "一键服用" and "一键突破".
    void callSellNumBack(engine::Node* dialog, std::optional<std::string> text);
    void callSellNum(engine::Node* dialog, std::optional<std::string> text);

    // ---- Replies and drawing ----
    void responeBodyInfo(InputMessage* message);
    void responeJuQiDanFuYong(InputMessage* message);
    void responeBodyShenjiInfo(InputMessage* message);
    void bodyStateInfo();
    // Shows stage `stage` as its button would; `event` is the pointer's 256 when it asks.
    void selectStage(int stage, uint32_t event);

    // The maxima table, kept for the life of the process.
    static BodyMaxima& maxima();

    const BodyState& state() const { return m_state; }
    int selectedStage() const { return m_selected; }
    bool scriptureMode() const { return m_scriptureMode; }
    // An action panel (take, break-through or scripture) and whether it is offered.
    engine::Node* panel(int tag) const;
    bool panelShown(int tag) const;
    UIProgressBar* attributeBar(int attribute) const;
    engine::Sprite* stagePicture() const { return m_stagePicture; }
    engine::Node* stageButton(int stage) const;
    engine::Node* pointer() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildLayout();
    engine::Node* buildTakePanel(engine::Node* parent, engine::Vec2 at);
    engine::Node* buildBreakPanel(engine::Node* parent, engine::Vec2 at);
    engine::Node* buildScripturePanel(engine::Node* parent, engine::Vec2 at);
    void buildWheel(engine::Node* parent, engine::Vec2 at, engine::Size size);
    UICheckBox* addCheckBox(engine::Node* panel, void (GameBodyLayer::*handler)(engine::Ref*, uint32_t),
                            const char* caption, engine::Vec2 at);
    // Out of view and out of reach when hidden: a hidden button still takes taps.
    void showPanel(int tag, bool shown);
    void setRichText(engine::Node* panel, int tag, const std::string& text);
    void setLabel(engine::Node* panel, int tag, const std::string& text);
    void showStagePicture(int stage);
    static int modeOf(bool gold) { return gold ? body::kModeGold : body::kModePlain; }

    MessageHandlers m_handlers{this};
    BodyState m_state;
    bool m_hasState = false;
    int m_selected = 0;
    bool m_scriptureMode = false;
    bool m_goldForPills = false;
    bool m_goldForMarrow = false;
    bool m_goldForScripture = false;
    engine::Vec2 m_panelAt;
    engine::Size m_panelSize;
    engine::Node* m_content = nullptr;         // child while in the scene
    engine::Sprite* m_stagePicture = nullptr;  // in the content
};
