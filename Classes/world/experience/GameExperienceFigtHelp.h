// The challenge help of an army: the first and the best victory over it and the latest ones.
#pragma once

#include <string>
#include <vector>

#include "common/GameDialogBase.h"

class GameExperienceFigtHelp : public GameDialogBase {
public:
    static GameExperienceFigtHelp* create(std::string_view first, std::string_view best,
                                          const std::vector<std::string>& recent) {
        return engine::create<GameExperienceFigtHelp>(first, best, recent);
    }
    bool init(std::string_view first, std::string_view best, const std::vector<std::string>& recent) {
        return initWithData(first, best, recent);
    }
    virtual bool initWithData(std::string_view first, std::string_view best,
                              const std::vector<std::string>& recent);
    ~GameExperienceFigtHelp() override;
    bool isFull() override { return false; }
};
