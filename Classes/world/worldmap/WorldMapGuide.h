// What the world map asks of the newbie guide, in one place: the step the player is at, whether
// a guide overlay is showing, and the hooks that move the guide on or tell it where to point.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace worldguide {

// The player's guide step (0 when the record holds no number).
int step();
// Whether a guide overlay is up.
bool showing();
// Moves the showing guide on `skip` entries past its next one.
void showNext(int skip);
// `showNext(skip)` when the player is at `guideStep`.
void setNextInStep(int guideStep, int skip);
// Tells the guide where highlight `key` is, in world coordinates; an earlier point stays.
void setRect(int key, engine::Vec2 world);
// Puts up the guide overlay of the player's current step.
void showStepGuide();
// Records the new step in the player record and reports it to the server.
void updateStep(std::string_view step);

}  // namespace worldguide
