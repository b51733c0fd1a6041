// The "洗髓" dialog: the bonus points a general has on top of his base attributes rolled again
// for yuanbao or cultivation points; the new values beside the current ones, then kept or taken.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "general/washmarrow/WashMarrowMessages.h"

class GameGeneralWashMarrowLayer : public GameDialogBase {
public:
    static constexpr int kPropertyTag = 570001, kOptionsTag = 570002, kEventTag = 570003;

    static GameGeneralWashMarrowLayer* create(long long generalId);
    bool init() override { return true; }
    bool initWashMarrow(long long generalId);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t event) override;

    virtual void onMsg(InputMessage* message);
    void buttonXiModeCallback(engine::Ref* sender, uint32_t event);
    void buttonWashMarrowCallback(engine::Ref* sender, uint32_t event);
    void buttonKeepOrRepalceCallback(engine::Ref* sender, uint32_t event);
    void drawPropertyPanel();
    void drawOptionsPanel();
    void drawEventPanel();

    const RefreshGeneralDto& attributes() const { return m_attributes; }
    bool pending() const { return m_pending; }
    int selectedMode() const { return m_selectedMode; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    MessageHandlers m_handlers{this};
    long long m_generalId = 0;
    RefreshGeneralDto m_attributes;
    std::vector<XiModelDto> m_modes;
    int m_selectedMode = 0;
    bool m_pending = false;
    bool m_replace = false;
    bool m_dataLoaded = false;
};
