// The record window "攻略": the experience maps page by page, each with its story, the enemy
// generals, the map's progress and reward, and a strategy text; the reward can be claimed and the
// map entered straight from here. Server records are kept per map for the window's life.
#pragma once

#include <optional>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "base/TextEvent.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "ui/UIButtonObject.h"
#include "ui/UILabelButton.h"
#include "ui/UIPageBox.h"
#include "ui/UIProgressBar.h"
#include "ui/UISelectSprite.h"
#include "world/wuling/WulingMessages.h"
#include "world/wuling/WulingRecord.h"

class GameTTFLabelTextSprite;

class WulingRecordLayer : public GameDialogBase, public GameLabelTTFEventCallBack {
public:
    static constexpr const char* kRecordFile = "world/lianEvent.xml";
    static constexpr int kContentTag = 470001;
    static constexpr int kHeadTag = 470002;
    static constexpr int kPopupTag = 470003;

    // Null when the record file cannot be read.
    static WulingRecordLayer* create();
    bool init() override;
    ~WulingRecordLayer() override;

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void onEvenCallBack(TextEvent& event) override;

    void pageButtonEvent(engine::Ref* sender, int page);
    void rewardEvent(engine::Ref* sender, uint32_t controlEvent);
    void headEvent(engine::Ref* sender, uint32_t controlEvent);
    void closeDetailsInfoPanel(engine::Ref* sender, uint32_t controlEvent);

    int mapId() const { return m_mapId; }
    const std::vector<StructWulingRecord>& cache() const { return m_cache; }
    UIButtonObject* rewardButton() const { return m_rewardButton; }
    UILabelButton* rewardText() const { return m_rewardText; }
    UIPageBox* pager() const { return m_pager; }
    std::vector<UISelectSprite*> heads() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildLeft();
    void buildRight();
    void buildBottom();
    void onRecord(InputMessage* message);
    void onReward(InputMessage* message);
    void onGoToMap(InputMessage* message);
    // Asks the record of the map of the page shown (-1: the server chooses).
    void askRecord();
    // Keeps a record for its map, in place of the one held.
    void keep(StructWulingRecord record);
    void createInterface(const StructWulingRecord& record);
    void drawHeads(const StructWulingRecord& record);
    const StructWulingRecord* cached(int mapId) const;
    const WulingRecord* recordOfMap(int mapId) const;
    const StructWulingRecord* shown() const { return cached(m_mapId); }

    std::vector<WulingRecord> m_records;
    std::vector<StructWulingRecord> m_cache;
    int m_mapId = -1;
    // The map each record was asked for: a page the player has left, or a closed window's late
    // record, is then never drawn over the page shown.
    RequestBook<int> m_recordsAsked{msg::kWulingRecord};
    int m_pageCount = 1;
    bool m_rewardTaken = false;
    UISelectSprite* m_selectedHead = nullptr;  // a head on the window, while its details show

    engine::Label* m_headline = nullptr;  // children of the window
    engine::Label* m_subtitle = nullptr;
    UIProgressBar* m_progress = nullptr;
    UILabelButton* m_rewardText = nullptr;
    UIButtonObject* m_rewardButton = nullptr;
    UIPageBox* m_pager = nullptr;
    GameTTFLabelTextSprite* m_mapName = nullptr;
    MessageHandlers m_handlers{this};
    LinkKeys m_links{this};
};
