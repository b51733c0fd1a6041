// The generals window.
#pragma once

#include <vector>

#include "common/GameLayer.h"
#include "common/records/GeneralDto.h"

class GameGeneralLayer : public GameLayer {
public:
    static GameGeneralLayer* create(int tab);
    // The window open now, or null.
    static GameGeneralLayer* shareInstance();

    // The player's generals and the three numbers that follow them in the list reply.
    std::vector<GeneralDto>& generalList() { return m_generalList; }
    int reserved510001() const { return -1; }
    int seatCount() const { return -1; }
    int nextSeatPrestige() const { return -1; }

private:
    std::vector<GeneralDto> m_generalList;
};
