// Founding a writing society: the player picks one of the society models the server offers, in a
// drop-down list of five a page, sees its figures and pays its build cost in copper.
#pragma once

#include <memory>
#include <vector>

#include "common/GameDialogBase.h"
#include "social/writebook/WritebookMessages.h"

class GameLabelTTF;
class UISelectBox;

class GameWritebookSociety : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;
    static constexpr int kPerPage = 5;
    static constexpr const char* kPreviousValue = "-2";
    static constexpr const char* kNextValue = "-1";

    using Models = std::shared_ptr<std::vector<BooksModelDto>>;
    static GameWritebookSociety* create(Models models);
    bool initLayer(Models models);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void drawSelectBox();
    void showByValueId(int modelId);
    void drawByCahceData(const BooksModelDto& model);
    void menuSelectChangeEvent(engine::Ref* option);
    void controlCreateEvent(engine::Ref* sender, uint32_t event);

    UISelectBox* selectBox() const { return m_selectBox; }

    int m_chosenModelId = 0;
    int m_optionPage = 1;
    bool m_reopenList = false;
    BooksModelDto m_shown;

private:
    Models m_models;
    UISelectBox* m_selectBox = nullptr;  // child
    engine::Node* m_figures = nullptr;   // child
};
