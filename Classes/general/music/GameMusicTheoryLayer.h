// "乐理": music cultivation. In musician mode the player studies and advances the household's
// musician, buys talent points and learns instruments; in zither mode he looks after the magic
// zither and its five parts. Both modes show the skill strip, reordered by dragging the icons.
// Instrument and part upgrades happen in their own dialogs above this window.
#pragma once

#include <string>
#include <vector>

#include "base/MessageHandlers.h"
#include "base/TextEvent.h"
#include "common/GameDialogBase.h"
#include "general/music/MusicMessages.h"

#include "common/GameDetailsInfoLayer.h"
#include "general/music/MusiciansSkillSprite.h"
#include "ui/UIPanelBox.h"

class GameMusicTheoryLayer : public GameDialogBase, public GameLabelTTFEventCallBack {
public:
    enum Mode { kMusicianMode = 1, kZitherMode = 2 };
    static constexpr int kInfoTag = 1001, kSkillTag = 1002, kRightTag = 1003;
    static constexpr int kOneKeyCounts[] = {10, 30, 50, 100, 300};

    static GameMusicTheoryLayer* create();
    bool init() override;
    // A window with no frame and no content, for its readers and requests alone.
    struct Bare {};
    bool init(Bare) { return engine::Layer::init(); }
    ~GameMusicTheoryLayer() override;
    // The window open now; without one, a bare window that only lends its readers and requests.
    static GameMusicTheoryLayer* shareInstance();

    static void readInstrumentDto(InstrumentDto& instrument, InputMessage* message) {
        ::readInstrumentDto(instrument, message);
    }
    static void readPianoDto(PianoDto& part, InputMessage* message) { ::readPianoDto(part, message); }

    // ---- Requests ----
    static void requestMusicianInfo();
    static void requestTaiGuYiQinInfo();
    void requestJinXiu(int count);
    void requestJinJie(int count);
    void requestChangeSkillOrder();
    void requestBuyTalent();

    // ---- Replies ----
    void responeMusicianInfo(InputMessage* message);
    void responeTaiGuYiQinInfo(InputMessage* message);
    void onMsg(InputMessage* message);

    // ---- Buttons and dialogs ----
    void onSelectBoxCallBack(engine::Ref* sender, uint32_t event) {}
    void onCheckBoxCallBack(engine::Ref* sender, uint32_t event);
    void onJinjieCallBack(engine::Ref* sender, uint32_t event);
    void onOneKeyClick(engine::Ref* sender, uint32_t event);
    void onOneKeyCallBack(int index);
    void addTianFuCallBack(engine::Ref* sender, uint32_t event);
    void closeDialogCallBack(bool yes);
    void onZitherButton(engine::Ref* sender, uint32_t event);
    void onBackButton(engine::Ref* sender, uint32_t event);
    void onItemClick(engine::Ref* sender, uint32_t event);
    void updateTaiGuPanel(engine::Ref* sender, uint32_t event);
    void showInfoTip(engine::Ref* sender, uint32_t event);
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);
    void onEvenCallBack(TextEvent& event) override {}

    // ---- Drawing ----
    void updateMusicianInfo();
    void updateRightPanle(int mode);
    void updateSkill(const std::vector<MusiciansSkillDto>& skills);

    // ---- Dragging the skill icons ----
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }
    // The skill ids in strip order (by x), as many as the shown mode's skill list holds.
    std::string getSkillOrder() const;

    Mode mode() const { return m_mode; }
    const MusiciansDto& musician() const { return m_musician; }
    const SwirePianoDto& zither() const { return m_zither; }
    bool checkBoxOn() const { return m_checkBoxOn; }
    GameDetailsInfoLayer* tip() const { return m_tip.get(); }
    engine::Node* leftPanel() const { return m_left.get(); }
    engine::Node* rightPanel() const { return m_right.get(); }
    MusiciansSkillSprite* skillIcon(int index) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildPanels();
    void closeTip();
    void openTip(engine::Vec2 world, const std::string& text);
    engine::Node* freshNode(engine::Node* parent, int tag, engine::Size size, engine::Vec2 at, int z = 0);
    void drawMusicianRight(engine::Node* node, engine::Size size);
    void drawZitherLeft();
    void drawZitherRight(engine::Node* node, engine::Size size);
    const std::vector<MusiciansSkillDto>& shownSkills() const;

    MessageHandlers m_handlers{this};
    MusiciansDto m_musician;
    SwirePianoDto m_zither;
    Mode m_mode = kMusicianMode;
    // The view last asked for: an answer for the other one is kept but does not take the window
    // from the view the player went to since.
    Mode m_askedMode = kMusicianMode;
    bool m_checkBoxOn = false;
    bool m_hasMusician = false;
    engine::WeakRef<UIPanelBox> m_frameBox;
    engine::WeakRef<UIPanelBox> m_left;
    engine::WeakRef<UIPanelBox> m_right;
    engine::WeakRef<MusiciansSkillSprite> m_dragged;
    engine::Vec2 m_dragStart;
    engine::WeakRef<GameDetailsInfoLayer> m_tip;
    engine::WeakRef<engine::Sprite> m_marker;
};
