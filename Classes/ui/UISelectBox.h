// A drop-down list: a box with a caption and an arrow that opens a panel of options. Picking one
// shows it as the caption, closes the panel and tells the target with the option as sender.
//
// The box's switch is its arrow, on while the panel is open. Only the box or an option closes the
// panel: a tap elsewhere leaves it open and goes on to what lies beneath.
#pragma once

#include <functional>
#include <string_view>

#include "base/BindWeak.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIControlSwitch.h"
#include "ui/UIOption.h"

class UISelectBox : public UIControlSwitch {
public:
    // Options take touches before the box and before ordinary controls.
    static constexpr int kOptionsTouchPriority = -130;
    static constexpr engine::Color4B kPanelColor{0, 0, 0, 220};
    static constexpr std::string_view kPrompt = "请选择";
    static constexpr std::string_view kCaptionFont = "Helvetica";
    static constexpr float kCaptionSize = 23.8f;
    static constexpr float kDefaultMargin = 10;
    static constexpr float kPanelWidthMargin = 10;
    static constexpr float kPanelHeightMargin = 40;

    enum LabelAlign { kLabelLeft = 0, kLabelCentre = 1, kLabelRight = 2 };
    enum PanelAlign { kPanelBelow = 0, kPanelAbove = 1 };

    // Told the chosen option.
    using Selector = std::function<void(engine::Ref*)>;

    static UISelectBox* create(engine::Node* background, engine::SpriteFrame* arrow, Selector selector = {});
    static UISelectBox* create(engine::SpriteFrame* background, engine::SpriteFrame* arrow,
                               Selector selector = {});
    // The target is told only while it lives.
    template <class T, class Background>
    static UISelectBox* create(Background* background, engine::SpriteFrame* arrow, T* target,
                               void (T::*selector)(engine::Ref*)) {
        return create(background, arrow, bindWeak(target, selector));
    }

    using UIControlSwitch::init;
    bool init(engine::Node* background, engine::SpriteFrame* arrow, Selector selector) {
        return initSelect(background, arrow, std::move(selector));
    }
    virtual bool initSelect(engine::Node* background, engine::SpriteFrame* arrow, Selector selector);

    void setTarget(Selector selector) { m_selector = std::move(selector); }
    template <class T>
    void setTarget(T* target, void (T::*selector)(engine::Ref*)) {
        setTarget(bindWeak(target, selector));
    }

    // Appends an option; the panel grows to hold it.
    virtual void addOption(UIOption* option);
    // Sizes the panel to its options (never narrower than the box) and stacks them in it.
    void updatePanel();
    // 0: the panel opens below the box, 1: above it; left edges together. Others are ignored.
    void setPanelAlign(int align);
    // 0: caption on the left, 1: centred beside the arrow, 2: against the arrow. Others are ignored.
    void setLabelAlign(int align);
    // Keeps the caption's alignment with the new margin.
    void setMaggin(float margin);
    // The arrow's centre this far from the box's right edge.
    void setFlagMagginRight(float x);
    void setLabelFont(std::string_view font, float size);
    // A caption of the screen's own; nothing is chosen any more.
    void setLabelText(std::string_view text, engine::Color3B color);

    // Chooses option `index` without telling the target; out of range does nothing.
    void setIndex(int index);
    int getIndex() const { return m_index; }
    // The chosen option, or null.
    UIOption* getSelectLabel() const;
    // The first option with this value, chosen as by `setIndex`; none, nothing.
    void setOptionByValue(std::string_view value);
    // Removes the first option with this value; the choice keeps pointing at the same option.
    void removeOptionByValue(std::string_view value);
    // Opens a closed panel or closes an open one; the arrow turns over while it is open.
    void switchShowOrHidePanel();

    engine::Label* getCaption() const { return m_caption; }
    engine::LayerColor* getPanel() const { return m_panel; }
    GameTouchMenu* getOptionMenu() const { return m_menu; }
    int optionCount() const;

    // Down on the box while enabled opens or closes the panel.
    bool onTouchBegan(engine::Touch* touch) override;

private:
    void onItemClick(engine::MenuItem* item);
    void choose(int index);
    std::vector<UIOption*> options() const;

    int m_index = -1;
    GameTouchMenu* m_menu = nullptr;        // child of the panel
    engine::LayerColor* m_panel = nullptr;  // child
    engine::Label* m_caption = nullptr;     // child
    engine::Size m_boxSize;
    Selector m_selector;
    float m_margin = kDefaultMargin;
    int m_labelAlign = kLabelLeft;
    int m_panelAlign = kPanelBelow;
};
