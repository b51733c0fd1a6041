// The book boys: one at a time, paged with the arrows, with their figures; the one shown may be
// reincarnated.
#pragma once

#include <memory>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "social/writebook/WritebookMessages.h"

class UIButtonObject;

class GameWritebookKid : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;
    static constexpr const char* kEmptyHead = "head/nonePeople.png";
    static constexpr const char* kKidHead = "head/shutong.png";

    using Workers = std::shared_ptr<std::vector<BookWorkerDto>>;
    // The list must not be null but may be empty. The vector is shared, not copied, so what one
    // holder writes the other sees.
    static GameWritebookKid* create(Workers workers);
    bool initLayer(Workers workers);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void onMsg(InputMessage* message);

    // An index out of range is clamped to the nearest end; an empty list leaves the view as it is.
    void showByIndex(int index);
    void drawByCahceData(const BookWorkerDto& worker);
    void controlChangeWokerShow(engine::Ref* sender, uint32_t event);
    void controlWokerReincarnation(engine::Ref* sender, uint32_t event);

    UIButtonObject* previousButton() const { return m_previous; }
    UIButtonObject* nextButton() const { return m_next; }

    // A place in the shared list, not an id; showByIndex clamps it again whenever the list has
    // changed.
    int m_shownIndex = 0;
    // 0 means that no book boy has been shown yet, and reincarnation then answers with a toast.
    long long m_shownWorkerId = 0;

private:
    Workers m_workers;
    UIButtonObject* m_previous = nullptr;  // child
    UIButtonObject* m_next = nullptr;      // child
    // Holds the name and the numbers together, so a redraw replaces them as one.
    engine::Node* m_figures = nullptr;     // child
    MessageHandlers m_handlers{this};
};
