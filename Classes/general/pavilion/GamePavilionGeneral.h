// One retainer slot of a pavilion tab: head, stars, name, level, combat power, job and aptitude,
// and two buttons whose captions and visibility follow the slot's state and the tab's kind.
#pragma once

#include <string>
#include <string_view>

#include "common/records/GeneralDto.h"
#include "general/pavilion/PavilionMessages.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

class GameTTFLabelTextSprite;
class UIRadioGroup;
namespace engine {
class LabelAtlas;
}

class GamePavilionGeneral : public UIPanelBox {
public:
    static constexpr engine::Size kSize{320, 160};
    static constexpr const char* kPanelImage = "ui/UI_06.png";
    static constexpr const char* kNoHead = "head/nonePeople.png";
    static constexpr int kHeadTag = 1000;
    static constexpr int kStarTag = 1003;

    using Selector = UIControl::Selector;

    // Both buttons report to `selector`, which tells the card by the button's parent.
    static GamePavilionGeneral* create(KGamePavilionType type, engine::Ref* target, Selector selector);
    template <class T>
    static GamePavilionGeneral* create(KGamePavilionType type, T* target,
                                       UIButtonObject::Member<T> selector) {
        return create(type, target, UIControl::bind(target, selector));
    }
    using UIPanelBox::init;
    bool init(KGamePavilionType type, engine::Ref* target, Selector selector);

    // Builds the parts on the first call; every later call empties the card again.
    void initInstance();
    // The head picture as a selectable portrait carrying the retainer's id, in `group`.
    void setHeadData(std::string_view image, int id, engine::Ref* target, Selector selector,
                     UIRadioGroup* group);
    void setGeneralId(int id) { m_generalId = id; }
    int generalId() const { return m_generalId; }
    void setName(std::string_view name);
    void setLevel(int level);
    void setZhiYe(std::string_view job);
    void setZhiZi(int quality, int aptitude);
    void setZhanLi(int power);
    void setStar(int stars);
    // Labels and buttons for the state, by the card's kind: a retainer on the card (true, true),
    // an open slot (true, false) or a slot not yet opened (false, false).
    void setStateData(bool hasGeneral, bool enabled);

    // The rich text of a retainer's details tip; the reputation tab shows its own figures.
    static std::string getGeneralInfoByData(const GeneralDto& general, KGamePavilionType type);

    KGamePavilionType type() const { return m_type; }
    bool hasGeneral() const { return m_hasGeneral; }
    bool isStateEnabled() const { return m_enabled; }
    UIButtonObject* primaryButton() const { return m_primary; }
    UIButtonObject* secondaryButton() const { return m_secondary; }
    engine::Label* stateLabel() const { return m_stateLabel; }
    engine::Node* head() const { return getChildByTag(kHeadTag); }

private:
    void putEmptyHead();
    void showButton(UIButtonObject* button, bool shown, std::string_view caption = {});
    void placeLevel();

    KGamePavilionType m_type = kPavilionWulin;
    engine::WeakRef<engine::Ref> m_target;
    Selector m_selector;
    int m_generalId = 0;
    bool m_hasGeneral = false;
    bool m_enabled = false;
    bool m_built = false;
    // Children of the card.
    engine::Label* m_stateLabel = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_levelLabel = nullptr;
    engine::LabelAtlas* m_power = nullptr;
    GameTTFLabelTextSprite* m_job = nullptr;
    GameTTFLabelTextSprite* m_aptitude = nullptr;
    UIButtonObject* m_primary = nullptr;
    UIButtonObject* m_secondary = nullptr;
};
