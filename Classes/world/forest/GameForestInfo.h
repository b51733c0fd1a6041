// The panel of one mine: its yield, its holder and the time left on the holding, with "占有" for
// a mine held by someone else, or "放弃" and "匿名占领" for the player's own. When the holding
// runs out while the panel is open, the mine is offered to take.
#pragma once

#include <string>

#include "base/BindWeak.h"
#include "ui/UIButtonObject.h"
#include "world/worldmap/WorldInfoPanel.h"

class GameForestInfo : public WorldInfoPanel {
public:
    static constexpr const char* kEmblem = "area/dt_yqs_fl.png";
    static constexpr int kBoxTag = 140;

    using Selector = UIButtonObject::Selector;
    static GameForestInfo* create(std::string_view owner, int income, long long seconds, bool isMine,
                                  bool canOccupy, bool canAnonymous, Selector selector) {
        return engine::create<GameForestInfo>(owner, income, seconds, isMine, canOccupy, canAnonymous,
                                              std::move(selector));
    }
    template <class T>
    static GameForestInfo* create(std::string_view owner, int income, long long seconds, bool isMine,
                                  bool canOccupy, bool canAnonymous, T* target,
                                  void (T::*selector)(engine::Ref*, uint32_t)) {
        return create(owner, income, seconds, isMine, canOccupy, canAnonymous, bindWeak(target, selector));
    }
    using WorldInfoPanel::init;
    virtual bool init(std::string_view owner, int income, long long seconds, bool isMine, bool canOccupy,
                      bool canAnonymous, Selector selector);
    ~GameForestInfo() override;

    bool isMine() const { return m_isMine; }
    bool canOccupy() const { return m_canOccupy; }

private:
    void drawByData();
    void addRow(float y, std::string_view caption, std::string_view value);
    void addAction(float widthShare, std::string_view caption, bool enabled);
    void owncdOverCallback();

    std::string m_owner;
    int m_income = 0;
    long long m_seconds = 0;
    bool m_isMine = false, m_canOccupy = false, m_canAnonymous = false;
    Selector m_selector;
};
