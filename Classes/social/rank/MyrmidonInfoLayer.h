// Another player's general from the generals ranking: head, name, level, stars, aptitude, main
// figures and the eight equipment slots, each slot showing its item's tooltip when touched.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "common/records/ItemDtos.h"
#include "engine/text/Label.h"
#include "social/rank/RankMessages.h"

class GameDetailsInfoLayer;

class MyrmidonInfoLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 640;
    static constexpr int kSlotCount = 8;

    static MyrmidonInfoLayer* create(long long ownerId, long long generalId) {
        return engine::create<MyrmidonInfoLayer>(ownerId, generalId);
    }
    using GameDialogBase::init;
    bool init(long long ownerId, long long generalId) { return initWithId(ownerId, generalId); }
    virtual bool initWithId(long long ownerId, long long generalId);

    void onEnter() override;
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch*) override {}
    void onTouchCancelled(engine::Touch*) override {}

    void requestJiaJiangInfo(long long ownerId, long long generalId);
    void responeJiaJiangInfo(InputMessage* message);
    void addEquipImageToLayer();
    // The first equipment of a type, or null.
    EquipDto* getEquipDtoFromType(int type);
    // The equipment of slot 1 to 8, or null.
    EquipDto* getEquipDtoFromTag(int slot);
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);

    // The equipment type each slot shows, slots 1 to 8.
    static int slotType(int slot);
    engine::Node* slotFrame(int slot) const;
    engine::Label* valueLabel(const char* caption) const;
    int starCount() const { return m_stars ? static_cast<int>(m_stars->children().size()) : 0; }

    std::vector<EquipDto> m_equips;
    GameDetailsInfoLayer* m_tipLayer = nullptr;  // child while open
    engine::Node* m_slotMark = nullptr;          // child while a slot is touched

private:
    void build();
    engine::Vec2 headCentre() const;

    long long m_ownerId = 0;
    long long m_generalId = 0;
    engine::Node* m_slots[kSlotCount] = {};
    engine::Node* m_head = nullptr;
    engine::Node* m_stars = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_level = nullptr;
    engine::LabelAtlas* m_number = nullptr;
    std::vector<std::pair<std::string, engine::Label*>> m_values;
    bool m_built = false;
    MessageHandlers m_handlers{this};
    // The general this dialog asked about: the request has no lock, so the player may close a slow
    // dialog and open another general's before the first answer comes.
    RequestBook<long long> m_detailAsks{msg::kRankGeneralDetail};
};
