// The pager of numbered areas, mines and tea-house tables: a banner titled "<prefix><n>号<kind>"
// over a count "%d/%d" between two captioned buttons. It keeps its size; a large total gets a
// smaller count instead. Leaving the scene empties it: owners make a new one on each entry.
#pragma once

#include <string>

#include "ui/UIPageBox.h"

enum GameAreaPageType : int {
    kGameAreaPageArea = 0,
    kGameAreaPageMine = 1,
    kGameAreaPageTeaHouse = 2,
};

class GameAreaPageControl : public UIPageBox {
public:
    static constexpr float kTitleSize = 23.8f;
    static constexpr float kSmallCountSize = 23.8f;
    static constexpr int kSmallCountFrom = 1000;  // totals from here on get the small count

    static GameAreaPageControl* create(GameAreaPageType kind, Selector selector);
    static GameAreaPageControl* create(GameAreaPageType kind, engine::Ref* target,
                                       std::function<void(engine::Ref*, int)> selector) {
        return create(kind, Selector(target, std::move(selector)));
    }
    template <class T>
    static GameAreaPageControl* create(GameAreaPageType kind, T* target,
                                       void (T::*selector)(engine::Ref*, int)) {
        return create(kind, Selector(target, selector));
    }
    using UIPageBox::init;
    virtual bool init(GameAreaPageType kind, Selector selector);

    // The word of a kind in the title: "区域", "矿产", "茶馆".
    static std::string_view kindWord(GameAreaPageType kind);

    void setInitData(std::string_view prefix, int current, int total);
    // Stores and shows the page; with the same values and no force it does nothing and says so.
    bool setPageData(int current, int total, bool force);
    void clickButton(engine::Ref* sender, uint32_t event) override;

    engine::Label* getTitleLabel() const { return m_title.get(); }
    GameAreaPageType getKind() const { return m_kind; }

protected:
    void onExit() override;

private:
    void refresh();

    engine::RefPtr<engine::Label> m_title;
    std::string m_prefix;
    GameAreaPageType m_kind = kGameAreaPageArea;
};
