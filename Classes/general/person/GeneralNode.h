// One seat of a general column: the general's portrait with the name along its lower edge, a
// picture that works as a radio of the column's group; an empty seat shows only a frame.
#pragma once

#include <string_view>

#include "common/records/GeneralDto.h"
#include "ui/UISelectSprite.h"

class GeneralNode : public UISelectSprite {
public:
    static constexpr float kNameSize = 19.8f;

    static GeneralNode* create();
    bool init() override;

    // Shows the general; taps go to target/selector. The record must outlive the node.
    void setGeneralDto(GeneralDto& general, engine::Ref* target, Selector selector);
    template <class T>
    void setGeneralDto(GeneralDto& general, T* target, Member<T> selector) {
        setGeneralDto(general, target, bind(target, selector));
    }
    // Shows only the frame; there is no general (taps go to target/selector when given).
    void setBackImage(std::string_view frameName, engine::Ref* target, Selector selector);

    // The general shown, or null for an empty seat.
    GeneralDto* generalDto() const { return m_general; }

private:
    bool showPicture(engine::SpriteFrame* frame, engine::Ref* target, Selector selector);

    GeneralDto* m_general = nullptr;
    bool m_pictured = false;
};
