/*
 * Supplies the help desk's screens with signed requests, caption lookups and list widgets. request
 * builds a service, gives it its address and form and sends it; the body later reaches the
 * handler, and submitted can read the answer to a submission. The lookups turn the interface's
 * numbers into captions and give empty text for a number they lack.
 */
#include "help/service/HelpDesk.h"

#include <fmt/format.h>

#include <utility>

#include "base/GameScene.h"
#include "common/Place.h"
#include "engine/scene/Layer.h"
#include "help/service/HelpJson.h"
#include "ui/UIRadio.h"

namespace help {

namespace {
constexpr engine::Color4B kOddStrip{0, 0, 0, 220};
constexpr engine::Color4B kEvenStrip{28, 28, 28, 255};
constexpr const char* kMarker = "r_c.png";
constexpr int kMarkerZ = 99;
}  // namespace

const std::vector<std::pair<std::string, std::string>>& questionTypes() {
    static const std::vector<std::pair<std::string, std::string>> types = {
        {"30", "登录问题"}, {"31", "系统问题"}, {"32", "充值问题"}, {"33", "游戏问题"},
        {"34", "游戏建议"}, {"35", "Bug问题"},  {"36", "投诉举报"}, {"38", "其他问题"},
    };
    return types;
}

std::string questionTypeName(int type) {
    // The table keeps its numbers as text, so the comparison is between texts: 32 becomes "32" and
    // finds "充值问题", while 37 finds nothing.
    std::string value = std::to_string(type);
    for (const auto& [number, caption] : questionTypes())
        if (number == value) return caption;
    return {};
}

std::string orderStatusName(int status) {
    switch (status) {
        case 1:
            return "未处理";
        case 2:
            return "处理中";
        case 3:
            return "已处理";
        default:
            return {};
    }
}

void request(int tag, std::string_view controller, std::string_view action, const HttpForm& form,
             engine::Ref* target, GameHttpService::Selector handler) {
    GameHttpService* service = GameHttpService::create(tag, target, std::move(handler));
    // The URL and the query must both be set before Send, which makes the GET from them.
    service->setUrl(GameHttpService::actionUrl(controller, action));
    service->setUserData(&form);
    service->Send(GameHttpService::kSendGet);
}

bool submitted(const char* body) {
    // A null body is read as empty text, which parse refuses, so it ends in false without a toast.
    auto root = helpjson::parse(body ? body : "");
    if (!root) return false;
    // A missing or non-integer status reads as 0 and so counts as a failed submission.
    bool done = helpjson::integer(*root, "status") != 0;
    GameScene::popMessage(done ? "提交成功" : "提交失败", kTextSize);
    return done;
}

std::string counterText(std::size_t bytes) {
    return fmt::format("({}/{})", bytes, kMaxContent);
}

UIRadio* yellowRadio(UIRadio* radio) {
    radio->setLabelColor(kYellow);
    radio->setLabelFontSize(23.8f);
    radio->setAnchorPoint({0, 0.5f});
    return radio;
}

engine::Scale9Sprite* framedPanel(engine::Size size) {
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("ui/UI_06.png");
    panel->setContentSize(size);
    panel->setAnchorPoint({0, 0});
    return panel;
}

engine::TableViewCell* stripedRow(engine::Size size, unsigned idx, std::string_view text, bool selected) {
    auto* cell = engine::TableViewCell::create();
    cell->setContentSize(size);
    auto* strip = engine::LayerColor::create(idx % 2 ? kOddStrip : kEvenStrip, size.width, size.height);
    cell->addChild(strip);
    // The z of 1 puts the text over the strip; empty text leaves the strip bare.
    if (!text.empty())
        place::label(cell, text, kTextSize, {.position = {20, size.height / 2}, .anchor = {0, 0.5f}, .z = 1});
    if (selected) {
        engine::Scale9Sprite* marker = engine::Scale9Sprite::create(kMarker);
        marker->setContentSize(size);
        marker->setAnchorPoint({0, 0});
        cell->addChild(marker, kMarkerZ);
    }
    return cell;
}

}  // namespace help
