// The pieces the account screens share: a labelled e-mail or password box, and reading a box
// back by its tag.
#pragma once

#include <string>
#include <string_view>

#include "base/GameEditBox.h"

namespace account {

constexpr int kEmailTag = 977;
constexpr int kPasswordTag = 978;
constexpr int kConfirmTag = 979;
constexpr const char* kEmailLabel = "输入邮箱";
constexpr const char* kPasswordLabel = "输入密码";
constexpr const char* kConfirmLabel = "确认密码";
constexpr const char* kBoxPicture = "ui/input_text_bg.png";

// A box centred at `at` with its label 40 points to its left; a password box hides its text.
GameEditBox* addBox(engine::Node* parent, int tag, std::string_view label, engine::Vec2 at, bool password,
                    engine::Size size = {240, 50});
// The text of the box with that tag; nullopt-like empty when there is no such box.
std::string boxText(const engine::Node* parent, int tag);
bool hasBox(const engine::Node* parent, int tag);

}  // namespace account
