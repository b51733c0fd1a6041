// The talent window (天赋): the player's 25 talents as a tree of icons joined by connectors, each
// with its level; tapping one opens its upgrade dialog. The window keeps the last answer and
// draws the tree again from it whenever it is shown.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "general/talent/TalentMessages.h"

class GameGeniusUpLayer;
class GameSprite;

class GameGeniusLayer : public GameDialogBase {
public:
    static constexpr int kMenuTag = 11111111;
    static constexpr int kFirstNodeTag = 1000, kFirstItemTag = 2000;

    static GameGeniusLayer* create();
    bool init() override;
    ~GameGeniusLayer() override;
    void closeButtonEvent(engine::Ref* sender, uint32_t event) override;

    // Asks for the talents again (870001, no lock).
    static void callGet();
    void onMsg(InputMessage* message);
    void onGeniusClick(engine::Ref* sender);
    // The upgrade dialog is closing.
    void forgetUpLayer(GameGeniusUpLayer* layer);

    // A grey or coloured connector of the tree: "talent/a%d.png" of the code without its sign,
    // upside down for a negative code, centred until the tree places it.
    static GameSprite* createLaod(int code, bool grey);

    // The queues with what is left of each now: their times count from the reply's arrival.
    std::vector<QueueDto> queuesNow() const;
    bool dataLoaded() const { return m_dataLoaded; }
    GameGeniusUpLayer* upLayer() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    // An upgrade or a queue clearing answered after its dialog was closed: no dialog is there to
    // hear it.
    void onAnswerWithoutDialog(InputMessage* message);
    void buildTree();
    void drawTalents();

    MessageHandlers m_handlers{this};
    std::vector<TalentDto> m_talents;
    std::vector<QueueDto> m_queues;
    engine::RefPtr<InputMessage> m_lastReply;  // read again when the window is shown again
    long long m_receiptTime = 0;               // when the last reply arrived
    engine::WeakRef<GameGeniusUpLayer> m_upLayer;
    bool m_dataLoaded = false;
};
