// A small window that asks the player to pick one of a few texts from a drop-down and confirm.
// Confirming tells the callback the chosen index (-1 with nothing to choose) and leaves the window
// open: the caller decides when it has done its job and calls `close`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/GameDialogBase.h"
#include "ui/UIControl.h"

class UISelectBox;

namespace engine {
class Label;
}

class GameBuyCommonLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 454, kHeight = 218;
    static constexpr float kTextFontSize = 23.8f;
    static constexpr float kOptionFontSize = 35;
    static constexpr engine::Size kBoxSize{189, 27};
    static constexpr const char* kConfirmCaption = "确 定";

    // Told the chosen index; runs only while the target lives (a null target always runs).
    using Callback = UICallback<int32_t>;

    // Built, not pushed: the caller pushes it like any dialog.
    static GameBuyCommonLayer* create(std::string_view title, std::vector<std::string> options,
                                      engine::Ref* target, std::function<void(int32_t)> callback,
                                      std::string_view text);
    template <class T>
    static GameBuyCommonLayer* create(std::string_view title, std::vector<std::string> options, T* target,
                                      void (T::*callback)(int32_t), std::string_view text) {
        return engine::create<GameBuyCommonLayer>(title, std::move(options), Callback(target, callback),
                                                  text);
    }

    bool init(std::string_view title, std::vector<std::string> options, Callback callback,
              std::string_view text);
    bool isFull() override { return false; }
    // Pops the window.
    virtual void close();

    UISelectBox* selectBox() const { return m_selectBox; }
    engine::Label* textLabel() const { return m_textLabel; }
    UIButtonObject* confirmButton() const { return m_confirm; }
    const std::vector<std::string>& options() const { return m_options; }

private:
    void onConfirm(engine::Ref* sender, uint32_t controlEvent);

    UISelectBox* m_selectBox = nullptr;    // child of the text label
    engine::Label* m_textLabel = nullptr;  // child
    UIButtonObject* m_confirm = nullptr;   // child
    Callback m_callback;
    std::vector<std::string> m_options;
};
