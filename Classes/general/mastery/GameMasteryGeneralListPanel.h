// The pop-up row of idle generals from which a free training seat is filled: a scrolling row of
// portraits, with arrows while more than four do not fit. A touch outside closes it.
#pragma once

#include <vector>

#include "common/records/GeneralDto.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIPanelBox.h"

class GameMasteryGeneralListPanel : public UIPanelBox, public engine::ScrollViewDelegate {
public:
    static constexpr int kLeftArrowTag = 1000, kRightArrowTag = 1001;

    static GameMasteryGeneralListPanel* create(const std::vector<GeneralDto>& generals, engine::Ref* target,
                                               const engine::MenuItem::Callback& selector);
    bool init(const std::vector<GeneralDto>& generals, engine::Ref* target,
              const engine::MenuItem::Callback& selector);

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewEndScroll(engine::ScrollView* view) override;

private:
    void addArrow(int tag);

    bool m_hasArrows = false;
    bool m_arrowsMayReappear = true;
};
