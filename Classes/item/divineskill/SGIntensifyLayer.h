// The "强化" tab: raises a divine skill's attack bonus, paid in pages of its quality and, in the
// two better modes, yuanbao.
#pragma once

#include "item/divineskill/SGItemPanel.h"

class SGIntensifyLayer : public SGItemPanel {
public:
    static SGIntensifyLayer* create(engine::Size size);
    SGIntensifyLayer();

    void requestOpenIntensifyLayer() { requestOpen(); }
    void requestIntensifyEquipment(const EquipMagicDto& item, int mode);
    void responeOpenIntensifyLayer(InputMessage* message) { onOpenReply(message); }
    void responeIntensifyEquipment(InputMessage* message);
    void intensifyBtnCallBack() { onButton(); }
    void closeDialogCallBack(bool yes);

protected:
    void onExit() override;
    std::string selectedText(const EquipMagicDto& item) const override;
    std::string bonusText(const EquipMagicDto& item) const override;
    engine::Node* priceLabel(int k) const override;
    bool buttonEnabled() const override;
    void onButton() override;
    void onActionReply(InputMessage* message) override { responeIntensifyEquipment(message); }

private:
    // The item each intensifying was asked for: the answer is that item's record, and the player
    // may have picked another by the time it comes.
    RequestBook<long long> m_intensifyAsks{msg::kDivineIntensify};
};
