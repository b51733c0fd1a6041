// The help desk's answers the help desk fuzzer feeds, in the order of its first byte: the web
// interface's controller and action. The seed maker starts each from what the sandbox's desk
// answers to it.
#pragma once

#include <vector>

namespace fuzz {

struct HelpAction {
    const char* controller;
    const char* action;
};

inline const std::vector<HelpAction>& helpActions() {
    static const std::vector<HelpAction> actions{
        {"InterfaceFaq", "Type"},
        {"InterfaceFaq", "List"},
        {"InterfaceFaq", "Detail"},
        {"InterfaceFaq", "Evaluate"},
        {"InterfaceWorkOrder", "QuestionSave"},
        {"InterfaceWorkOrder", "WorkOrderList"},
        {"InterfaceWorkOrder", "WorkOrderDetail"},
        {"InterfaceWorkOrder", "Del"},
        {"InterfaceWorkOrder", "DelAll"},
        {"InterfaceWorkOrder", "Evaluate"},
        {"InterfaceWorkOrder", "Reply"},
    };
    return actions;
}

}  // namespace fuzz
