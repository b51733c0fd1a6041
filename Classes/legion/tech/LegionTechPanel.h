// The legion's skills, nine to a page: each skill's level, its default switch (the skill that
// money-tree shakes may feed) and its donation button; tapping a skill's picture shows its details.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "common/records/LegionRecords.h"
#include "engine/scene/Layer.h"
#include "legion/window/LegionMessages.h"
#include "ui/UIRadioGroup.h"

class UIRadioGroup;
class UISelectSprite;

class LegionTechPanel : public engine::Layer {
public:
    static constexpr int kPerPage = 9;
    static constexpr int kDetailsTag = 909002;
    static constexpr int kDetailsZ = 9;

    static LegionTechPanel* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size) { return initLayer(size); }
    virtual bool initLayer(engine::Size size);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void controlPage(engine::Ref* sender, int page);
    void controlPick(engine::Ref* sender, uint32_t event);
    void controlDefault(engine::Ref* sender, uint32_t event);
    void controlDonate(engine::Ref* sender, uint32_t event);
    void controlCloseDetails(engine::Ref* sender, uint32_t event);

    // The box of grid position 0 to 8, or null.
    engine::Node* box(int k) const;

    std::vector<LegionTechDto> m_techs;
    int m_donatedToday = 0;
    int m_dailyLimit = 0;
    LegionTechDto m_defaultTech;
    int m_page = 1;
    int m_pageCount = 1;
    int m_techCount = 0;
    int m_pendingTechId = 0;
    bool m_loaded = false;
    UISelectSprite* m_pickedIcon = nullptr;  // in the grid

private:
    void readTechs(InputMessage* message);
    void markDefault(int techId);
    void draw();
    void drawBar();
    void drawGrid();
    void drawBox(engine::Node* box, int number);
    void closeDetails();
    // The skill a button or picture stands for, or null outside the list.
    const LegionTechDto* techAt(int number) const;

    engine::Node* m_bar = nullptr;            // child
    engine::Node* m_grid = nullptr;           // child
    engine::RefPtr<UIRadioGroup> m_pictures;  // the pictures of the page shown
    MessageHandlers m_handlers{this};
    RequestBook<int> m_defaultAsks{msg::kLegionDefaultTech};  // the skill each default asked
};
