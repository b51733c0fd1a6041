// The newbie guide's data, as the guide file describes it: steps, each a list of entries; an
// entry shows a speaking figure and highlight rectangles over the controls it is about.
#pragma once

#include <string>
#include <vector>

struct GuideNpc {
    std::string name;
    std::string text;    // the speech, rich-text mark-up
    std::string img;     // head picture key; empty: the player's own head
    float h = 100;       // panel height
    float py = 0;        // panel y position
    bool isAuto = true;  // a tap on the panel moves the guide on
    bool touch = false;  // the speech's links take touches
};

struct GuideRect {
    float w = 0;
    float h = 0;
    int key = 0;         // the anchor the rectangle is centred on
    float ap = 0;        // kept as read; nothing depends on it
    bool touch = false;  // touches inside reach the screen below
    // Lower-left corner, worked out when the rectangle is shown.
    float x = 0;
    float y = 0;
};

struct GuideDto {
    int index = 0;  // the entry's number within its step, from 1
    GuideNpc npc;
    std::vector<GuideRect> rects;
    bool hasNpc = false;
    bool hasRect = false;
    bool event = false;  // showing the next entry first reports `nextid` as the new step
    int next = 0;        // the entry shown when this one is moved on
    std::string nextid;
};

struct GuideStepDto {
    int id = 0;
    std::vector<GuideDto> guides;
};
