// The meridians tab's conversation with the server: the meridian points and their upgrades.
#pragma once

#include <string>
#include <vector>

class InputMessage;

namespace msg {
constexpr int kPulseData = 530001;     // {} -> PulseData
constexpr int kPulseUpgrade = 530002;  // {tech id} -> PulseUpgrade
}  // namespace msg

// One meridian point.
struct NomalTechDto {
    int id = 0;
    std::string name;
    std::string effect;
    int cultivationCost = 0;  // cultivation points the next level costs
    int level = 0;
    int needPulseLevel = 0;  // meridian level the next upgrade needs
    int levelCap = 0;        // while the need is below it the point can still rise
    float thisEffect = 0;
    float nextEffect = 0;
    int unlockPulseLevel = 0;  // meridian level from which the point is usable

    bool full() const { return needPulseLevel >= levelCap; }
};
void readNomalTechDto(NomalTechDto& tech, InputMessage* message);

struct PulseData {
    int cultivation = 0;
    long long upgradeCd = 0;
    bool upgradeWhileCd = false;
    int pulseLevel = 0;
    std::vector<NomalTechDto> techs;
};
void readPulseData(PulseData& data, InputMessage* message);

struct PulseUpgrade {
    int cultivation = 0;
    long long upgradeCd = 0;
    bool upgradeWhileCd = false;
    NomalTechDto tech;
};
void readPulseUpgrade(PulseUpgrade& reply, InputMessage* message);

// The point of the body diagram a tech id sits at, or -1 for an id the diagram has no point for.
int pulsePointOf(int techId);
// An effect value as the tab shows it: whole numbers up to id 13, percentages from 14; a plus
// sign before a positive value.
std::string pulseEffectText(int techId, float value);
