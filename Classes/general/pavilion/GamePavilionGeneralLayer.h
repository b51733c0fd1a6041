// "武林家将", the pavilion's first tab: pages of martial-world retainers to recruit for copper or
// give up. The reputation tab is the same design with its own list and wording.
#pragma once

#include <string>

#include "general/pavilion/GamePavilionTabLayer.h"

class UIPageBox;
class GameTTFLabelTextSprite;
namespace engine {
class Label;
}

class GamePavilionGeneralLayer : public GamePavilionTabLayer {
public:
    static constexpr int kGuideCardAnchor = 162;
    static constexpr int kGuideStep = 16;

    static GamePavilionGeneralLayer* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size) { return initPagedTab(size, kPavilionWulin); }

    virtual void buttonPanelCallback(engine::Ref* sender, uint32_t event);
    virtual void buttonPanelPageCallback(engine::Ref* sender, int page);
    virtual void buttonPanelHeadCallback(engine::Ref* sender, uint32_t event);

    void onMsgGeneralData(InputMessage* message);
    void onMsgGeneralUp(InputMessage* message);
    void onMsgGeneralGiveUp(InputMessage* message);
    void drawByData();
    void dialogDoZhaoMuCallback(bool yes) override;
    void dialogDoGiveUpCallback(bool yes) override;

    const PavilionPage& page() const { return m_page; }
    UIPageBox* pageBox() const { return m_pageBox; }

protected:
    bool initPagedTab(engine::Size size, KGamePavilionType type);
    void onEnter() override;
    void requestPage(int page);
    void onExit() override;

    // What the reputation tab does differently.
    int m_listMsg = msg::kPavilionWulinList;
    int m_source = pavilion::kSourceWulin;
    std::string m_recruitToast = "成功招募";

private:
    Actions m_recruits{msg::kPavilionRecruit};
    Actions m_giveUps{msg::kPavilionGiveUp};
    PavilionPage m_page;
    UIPageBox* m_pageBox = nullptr;                // child while in the scene
    GameTTFLabelTextSprite* m_countBox = nullptr;  // child while in the scene
    engine::Label* m_hint = nullptr;               // child while in the scene
};
