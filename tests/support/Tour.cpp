/*
 * Holds the table of tour stops that TourRow objects fill and tourStops reads, and offers two
 * helpers for a screen that is up. One pushes the sample replies to requests the server has
 * already seen; the other walks a node tree for controls that look usable but whose delegate the
 * touch dispatcher does not have registered.
 */
#include "support/Tour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Menu.h"
#include "sandbox/Server.h"

namespace game::test {

namespace {
// The table is built on the first call, so a TourRow that is a static object in another source
// file can add its row before this file's own statics are set up. Rows from different files then
// have no fixed order.
std::vector<TourStop>& rows() {
    static std::vector<TourStop> table;
    return table;
}
}  // namespace

TourRow::TourRow(TourStop stop) {
    rows().push_back(std::move(stop));
}

const std::vector<TourStop>& tourStops() {
    return rows();
}

namespace {

std::string typeName(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter; when it fails,
    // the mangled name is returned.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// The first visible text at or under `node`, for naming a control.
std::string firstText(const engine::Node* node) {
    // A hidden node ends the search for its whole subtree.
    if (!node || !node->isVisible()) return {};
    if (auto* label = dynamic_cast<const engine::Label*>(node); label && !label->string().empty())
        return label->string();
    for (const auto& child : node->children()) {
        if (std::string text = firstText(child.get()); !text.empty()) return text;
    }
    return {};
}

// The menu's first item a player can press, or null when it shows none.
const engine::MenuItem* usableItem(const engine::Menu& menu) {
    for (const engine::MenuItem* item : menu.items()) {
        if (item->isVisible() && item->isEnabled()) return item;
    }
    return nullptr;
}

// The node a player would take for the control behind `node`'s touch, or null when `node` takes
// no touch a player could use: hidden, disabled, switched off, or a menu with nothing to press.
const engine::Node* usableControl(const engine::Node* node) {
    if (!node->isRunning() || !node->isVisibleOnScreen()) return nullptr;
    // Each kind returns its own verdict, so a disabled menu or control never falls through to the
    // bare delegate test at the end, which checks no switch.
    if (auto* menu = dynamic_cast<const engine::Menu*>(node))
        return menu->isTouchEnabled() && menu->isEnabled() ? usableItem(*menu) : nullptr;
    if (auto* control = dynamic_cast<const engine::Control*>(node))
        return control->isTouchEnabled() && control->isEnabled() ? node : nullptr;
    if (auto* layer = dynamic_cast<const engine::Layer*>(node))
        return layer->isTouchEnabled() ? node : nullptr;
    return dynamic_cast<const engine::TouchDelegate*>(node) ? node : nullptr;
}

void collectTakingNoTap(const engine::Node* node, const std::string& screen, std::vector<std::string>& out) {
    const engine::Node* control = usableControl(node);
    auto* delegate = dynamic_cast<engine::TouchDelegate*>(const_cast<engine::Node*>(node));
    // Registration is asked of the node itself, while the name may add the menu item a player
    // would press, as in: Screen: Menu > MenuItem "OK".
    if (control && delegate && !engine::Director::instance().touchDispatcher().isRegistered(delegate)) {
        std::string name = screen + ": " + typeName(*node);
        if (control != node) name += " > " + typeName(*control);
        if (std::string text = firstText(control); !text.empty()) name += " \"" + text + "\"";
        out.push_back(std::move(name));
    }
    // Children are walked even below a hidden or reported node; usableControl judges each one by
    // itself.
    for (const auto& child : node->children()) collectTakingNoTap(child.get(), screen, out);
}

}  // namespace

void repeatOwnReplies(sandbox::Server& server, const std::vector<int>& requestIds) {
    for (int id : requestIds) {
        // The last request's own bytes pick the replies, so they fit what was asked most recently;
        // an id never asked is skipped.
        std::optional<sandbox::Body> asked = server.lastRequest(id);
        if (!asked) continue;
        for (const sandbox::Frame& reply : server.samples().repliesTo(id, asked->bytes())) {
            if (reply.id == id) server.push(reply);
        }
    }
}

std::vector<std::string> controlsTakingNoTap(const engine::Node* screen) {
    std::vector<std::string> found;
    if (screen) collectTakingNoTap(screen, typeName(*screen), found);
    return found;
}

}  // namespace game::test
