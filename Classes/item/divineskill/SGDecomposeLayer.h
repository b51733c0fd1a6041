// The "分解" tab: breaks a divine skill down into pages of its quality, more of them in the two
// modes that cost yuanbao.
#pragma once

#include "item/divineskill/SGItemPanel.h"

class SGDecomposeLayer : public SGItemPanel {
public:
    static SGDecomposeLayer* create(engine::Size size);
    SGDecomposeLayer();

    void requestOpenDecomposeLayer() { requestOpen(); }
    void requestDecomposeEquipment(const EquipMagicDto& item, int mode);
    void responeOpenDecomposeLayer(InputMessage* message) { onOpenReply(message); }
    void responeDecomposeEquipment(InputMessage* message);
    void decomposeLayerBtnCallBack() { onButton(); }
    void closeDialogCallBack(bool yes);

protected:
    std::string selectedText(const EquipMagicDto& item) const override;
    std::string bonusText(const EquipMagicDto& item) const override;
    engine::Node* priceLabel(int k) const override;
    void onButton() override;
    void onActionReply(InputMessage* message) override { responeDecomposeEquipment(message); }

private:
    // The quality of the item each decomposing was asked for: the answer names only what it gave,
    // and is told in the colour of the item it came from.
    RequestBook<int> m_decomposeAsks{msg::kDivineDecompose};
};
