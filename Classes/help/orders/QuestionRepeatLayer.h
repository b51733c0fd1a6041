// One work order's dialogue with the customer service; once the order is handled, the player
// rates the service (with a reason when not satisfied) or asks a follow-up question.
#pragma once

#include <string>

#include "common/GameDialogBase.h"

class UIRadioGroup;
class UISelectBox;

class QuestionRepeatLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 694, kHeight = 518;
    static constexpr int kHandled = 3;
    static constexpr int kUnsatisfied = 3;

    static QuestionRepeatLayer* create(int orderId, const std::string& title, const std::string& dialogue,
                                       int rated, int status);
    bool init(int orderId, const std::string& title, const std::string& dialogue, int rated, int status);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void requestAssessOrder(int orderId, int rating, int reason);
    int responeAssessOrder(const char* body);

    int orderId() const { return m_orderId; }
    int rating() const { return m_rating; }
    UISelectBox* reasonBox() const { return m_reasonBox; }
    engine::Node* ratingBox() const { return m_ratingBox; }

protected:
    void onEnter() override;

private:
    void build();
    void buildRatingControls();
    void showThanks();
    void onRating(engine::Ref* sender, uint32_t controlEvent);
    void onSubmit(engine::Ref* sender, uint32_t controlEvent);
    void onAskAgain(engine::Ref* sender, uint32_t controlEvent);

    int m_orderId = -1;
    std::string m_title;
    std::string m_dialogue;
    int m_rated = 0;
    int m_orderStatus = -1;
    int m_rating = 1;
    engine::Node* m_ratingBox = nullptr;  // child
    UISelectBox* m_reasonBox = nullptr;   // child of the rating box
    engine::RefPtr<UIRadioGroup> m_ratings;
    bool m_built = false;
};
