// Decomposing: destroys an equipment for crystals, the currency of tempering. The better modes
// cost yuanbao and give more; a sure success can be bought. The dialog closes on the answer and
// the workshop page is loaded again without the item.
#pragma once

#include "common/RequestBook.h"
#include "item/workshop/WorkshopDialog.h"
#include "item/workshop/WorkshopMessages.h"

namespace engine {
class LabelAtlas;
}

class GameDecompositionLayer : public WorkshopDialog {
public:
    static GameDecompositionLayer* create(EquipDto* equip, Decomposition& decomposition,
                                          GameUPgradesLayer* window);
    GameDecompositionLayer();
    ~GameDecompositionLayer() override;
    bool init(EquipDto* equip, Decomposition& decomposition, GameUPgradesLayer* window);

    void onSlectModel(engine::Ref* sender, uint32_t event);
    void onChangeTheProbability(engine::Ref* sender, uint32_t event);
    void onDecomposition(engine::Ref* sender, uint32_t event);
    void onMsg(InputMessage* message);

    const FenjieModelDto* mode() const;
    bool sureSuccess() const { return m_sureSuccess; }

protected:
    void build() override;

private:
    float drawItem();
    float drawModes(float top);
    void drawRate(float top);

    engine::RefPtr<EquipDto> m_equip;
    Decomposition* m_decomposition = nullptr;   // the workshop's, kept alive with it
    engine::LabelAtlas* m_rateLabel = nullptr;  // child
    bool m_sureSuccess = false;
    // An index into the modes: they are the workshop's and a new list may replace them.
    int m_mode = -1;
    // The item each decomposing was asked for: a closed dialog's late answer is not this one's.
    RequestBook<long long> m_decomposeAsks{msg::kDecompose};
};
