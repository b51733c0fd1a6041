// The panel the intensify and decompose tabs share: the player's divine skills on pages at the
// right; at the left the picked item, what the tab's action costs or gives, three modes with
// their prices, the pages (残页) owned and the action button. The two tabs differ only where
// `Look` and the few virtual operations say.
#pragma once

#include <vector>

#include "base/GameLabelTTF.h"
#include "base/MessageHandlers.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "item/divineskill/DivineMessages.h"

class UIButtonObject;
class UIPanelColor;
class UIRadio;

class SGItemPanel : public engine::Layer {
public:
    static constexpr int kPageViewTag = 20;
    static constexpr int kTopTag = 11, kMiddleTag = 12, kBottomTag = 13;
    static constexpr int kPriceTagBase = 10;
    static constexpr int kValueTagBase = 100;
    static constexpr int kPagesShown = 4;

    // What differs between the two tabs.
    struct Look {
        int openFlag;  // the 840033 request's number
        int actionId;
        int stripRows;
        const char* hint;
        const char* button;
        const char* noItem;
        const char* noMode;
    };

    bool init(engine::Size size);

    void drawRightPanel();
    void drawLeftPanel();
    void drawItemInfoNode(engine::Node* node);
    // The pages' taps; a null item is a page going out of sight.
    void itemTouchedCallBack(EquipMagicDto* item, engine::Vec2 cellCentre);
    void radioChangeCallback(engine::Ref* sender, uint32_t event);
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // ---- For tests ----
    EquipMagicDto* selectedItem() const { return m_selectedItem; }
    int mode() const { return m_mode; }
    const std::vector<StoreItemDto>& pageItems() const { return m_pageItems; }
    UIPanelColor* leftBox() const { return m_leftBox; }
    UIPanelColor* rightBox() const { return m_rightBox; }
    const std::vector<UIRadio*>& modeRadios() const { return m_modeRadios; }
    GameDetailsInfoLayer* tip() const { return m_tipLayer.get(); }

protected:
    explicit SGItemPanel(Look look) : m_look(look) {}
    void onEnter() override;
    void onExit() override;

    // The hint's text while `item` is picked.
    virtual std::string selectedText(const EquipMagicDto& item) const = 0;
    // The bonus part of the attribute row.
    virtual std::string bonusText(const EquipMagicDto& item) const = 0;
    // The price label of mode radio k (0 to 2), placed by the caller.
    virtual engine::Node* priceLabel(int k) const = 0;
    virtual bool buttonEnabled() const { return true; }
    virtual void onButton() = 0;
    virtual void onActionReply(InputMessage* message) = 0;

    void requestOpen();
    void onOpenReply(InputMessage* message);
    // The item of that id on the pages shown, or null.
    EquipMagicDto* shownItem(long long instanceId);
    void closeTip();
    // The yuanbao of mode 2 or 3; 0 before the prices are known.
    int modeCost(int mode) const;
    static void toast(std::string_view text);

    Look m_look;
    MessageHandlers m_handlers{this};
    // This panel's item lists: the intensify and decompose panels share the message, and a late
    // list of the one the player has left is not the other's.
    RequestBook<int> m_openAsks{msg::kDivineItems};
    UIPanelColor* m_leftBox = nullptr;   // child
    UIPanelColor* m_rightBox = nullptr;  // child
    std::vector<UIRadio*> m_modeRadios;  // children of the middle node
    int m_mode = 0;
    EquipMagicDto* m_selectedItem = nullptr;  // in a page's own list
    std::vector<int> m_modeCosts;
    std::vector<StoreItemDto> m_pageItems;
    std::vector<EquipMagicDto> m_items;
    engine::WeakRef<GameDetailsInfoLayer> m_tipLayer;
    std::string m_normalModeText;

private:
    void drawMiddle(engine::Node* node);
    void drawBottom(engine::Node* node);
    void onButtonPressed(engine::Ref* sender, uint32_t event);
    UIButtonObject* m_button = nullptr;
};
