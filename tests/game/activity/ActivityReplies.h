// Replies the activity tests build: event lists, page contents, goods and reward blocks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/GameTest.h"

namespace game::test {

struct Event {
    int id;
    const char* name;
    int kind;
};

inline Body eventList(const std::vector<Event>& events) {
    Body body;
    body.i32(static_cast<int32_t>(events.size()));
    for (const Event& e : events) body.i32(e.id).str(e.name).i32(e.kind);
    return body;
}

struct Content {
    int type = 0;
    std::string title = "活动";
    std::string info = {};
    std::string description = {};
    bool usable = true;
    bool received = false;
    int action = 0;
    std::string caption = {};
    int msgId = 0;
    std::string jump = {};
};

inline Body contentBody(const Content& c) {
    return Body()
        .i32(c.type)
        .str(c.title)
        .str(c.info)
        .str(c.description)
        .boolean(c.usable)
        .boolean(c.received)
        .i32(c.action)
        .str(c.caption)
        .i32(c.msgId)
        .str(c.jump);
}

// One goods record as the server writes it: a template, its icon key and a quantity.
inline Body goodsBody(int templateId, std::string_view icon, int quantity) {
    return Body()
        .i32(templateId)
        .str("金创药")
        .i32(1)
        .i32(1)
        .i32(0)
        .i32(0)
        .str("")
        .str(icon)
        .str("")
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(12)
        .str("")
        .i32(quantity);
}

// A reward block of copper coins and, with a key, one item of that icon.
inline Body rewardBody(int copper, const std::string& icon = {}) {
    Body body;
    body.i32(0).i32(copper);
    for (int i = 0; i < 7; ++i) body.i32(0);
    if (icon.empty()) return body.i32(0);
    return body.i32(1).append(goodsBody(3001, icon, 1));
}

}  // namespace game::test
