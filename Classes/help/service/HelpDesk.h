// What the help desk's screens share: the interface's requests (tag, controller, action), the
// question-type and order-status tables, the framed panel and the striped row of its lists.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/TableView.h"
#include "help/service/GameHttpService.h"

class UIRadio;

namespace help {

namespace tag {
constexpr int kFaqTypes = 670001, kFaqList = 670002, kFaqDetail = 670003, kFaqEvaluate = 670004;
constexpr int kQuestionSave = 670011, kOrderAssess = 670012, kOrderReply = 670013, kOrderDelete = 670014;
constexpr int kOrderList = 670015, kOrderDetail = 670016, kOrderDeleteAll = 670017;
}  // namespace tag

constexpr const char* kFaq = "InterfaceFaq";
constexpr const char* kWorkOrder = "InterfaceWorkOrder";
// The interface's action that takes a work order's rating.
constexpr const char* kAssessAction = "Evaluate";

constexpr float kTextSize = 19.8f;
constexpr engine::Color3B kLightBlue{23, 180, 255};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr int kScreenshotButtonTag = 1111;
// A picked screenshot larger than this is refused.
constexpr int kMaxScreenshotBytes = 60 * 1024;
constexpr int kMaxContent = 300;

// Sends the signed GET of `action`; the body reaches `handler` while `target` is on the stage.
// A handler of its own carries what its request asked, for an answer that names nothing of it.
void request(int tag, std::string_view controller, std::string_view action, const HttpForm& form,
             engine::Ref* target, GameHttpService::Selector handler);
template <class T>
void request(int tag, std::string_view controller, std::string_view action, const HttpForm& form, T* target,
             int (T::*handler)(const char*)) {
    request(tag, controller, action, form, target,
            [target, handler](const char* body) { return (target->*handler)(body); });
}

// Uploads the form of a work-order action, with the picture when there is one.
template <class T>
void upload(int tag, std::string_view action, const HttpForm& form, const std::string& picture, T* target,
            int (T::*handler)(const char*)) {
    GameHttpService* service = GameHttpService::create(tag, target, handler);
    service->setUrl(GameHttpService::actionUrl(kWorkOrder, action));
    service->setUserData(&form);
    service->SendWithFile(picture.empty() ? nullptr : picture.c_str());
}
// Reads the answer to a submission: toasts "提交成功" or "提交失败" and tells which; an answer that
// does not parse is ignored (false, no toast).
bool submitted(const char* body);

// The question types in the order of the drop-down: (value, caption). There is no type 37.
const std::vector<std::pair<std::string, std::string>>& questionTypes();
// The caption of a type number; "" for a number the table lacks.
std::string questionTypeName(int type);
// 1 "未处理", 2 "处理中", 3 "已处理"; "" otherwise.
std::string orderStatusName(int status);
// "(%d/%d)": bytes typed of the limit.
std::string counterText(std::size_t bytes);

// A round box of the help desk: its caption yellow at 23.8, placed by its left middle.
UIRadio* yellowRadio(UIRadio* radio);

// The list panels' frame: the nine-slice "ui/UI_06.png" stretched to `size`.
engine::Scale9Sprite* framedPanel(engine::Size size);
// One row of a list: a dark strip, alternating by index, the text 20 points in, and the marker
// stretched over it when it is the selected row.
engine::TableViewCell* stripedRow(engine::Size size, unsigned idx, std::string_view text, bool selected);

}  // namespace help
