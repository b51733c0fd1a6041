// What the three caravan tabs of the caravan window share: the last list the server sent with the
// moment it arrived, the caravan the player tapped, and the table of six rows that shows them.
// A tab registers its handlers while it is on screen and redraws from its stored state on each
// entry; only the first entry (or a list that went stale) asks the server.
#pragma once

#include <string_view>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/records/CaravanRecords.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Scale9Sprite.h"

class GameListItemLayer;
class UIButtonObject;

class GameTransportCaravanTab : public engine::Layer {
public:
    static constexpr int kRows = 6;
    static constexpr int kRowMenuTag = 1;
    // The height of the bar under the table, and the line its controls sit on.
    static constexpr float kBarHeight = 80;
    static constexpr float kBarY = 34;

    using engine::Layer::init;
    bool init(engine::Size size) { return initLayer(size); }
    virtual bool initLayer(engine::Size size);
    // Replies that are not lists; every tab has its own.
    virtual void onMsg(InputMessage* message) {}

    const std::vector<CaravanItemDto>& caravans() const { return m_caravans; }
    long long selectedCaravanId() const { return m_selectedCaravanId; }
    bool loaded() const { return m_loaded; }
    // The table's background and its rows, top to bottom (null before the tab is shown).
    engine::Scale9Sprite* table() const { return m_table; }
    GameListItemLayer* row(int index) const;
    // The whole seconds a caravan still has on the road, as drawn now.
    long long secondsLeft(const CaravanItemDto& caravan) const;

protected:
    struct Column {
        const char* caption;
        float fraction;  // of the table's width
    };

    void onEnter() override;
    void onExit() override;

    // Registers the replies the tab handles while shown (the list among them).
    virtual void listen() = 0;
    virtual void stopListening() { m_handlers.clear(); }
    // Draws the table and everything else from the stored state.
    virtual void draw() = 0;
    virtual void requestList() = 0;
    // After drawing, on every entry.
    virtual void entered() {}

    // The background, the header and six rows; `fillRow` puts a row's cells in place and says
    // whether the row can be chosen.
    void drawTable(const std::vector<Column>& columns);
    virtual bool fillRow(int index, GameListItemLayer* row) = 0;
    // A tap on a row changed the selection.
    virtual void rowSelected() {}

    // The centre of a column's cell, in a row's space.
    engine::Vec2 cellPoint(int column) const;
    engine::Label* cellText(engine::Node* row, int column, std::string_view text,
                            engine::Color3B colour = engine::colors::kWhite);
    // A caravan's cell of the caravan's name and subtitle, "%s(%s)".
    engine::Label* nameCell(engine::Node* row, int column, const CaravanItemDto& caravan);
    // A time cell of a receive or rob row: a countdown that asks the list again at its end, or
    // the plain "已到达" once the caravan is in.
    void timeCell(engine::Node* row, int column, const CaravanItemDto& caravan);

    // A new list: stored with the time of its arrival, the selection dropped.
    void takeList(std::vector<CaravanItemDto> caravans);
    // The caravan with the selected id, if it is shown.
    CaravanItemDto* selectedCaravan();

    // A button in the bottom bar, centred at `x`.
    UIButtonObject* barButton(std::string_view caption, float x, void (GameTransportCaravanTab::*)());
    template <class T>
    UIButtonObject* barButton(std::string_view caption, float x, void (T::*tap)()) {
        return barButton(caption, x, static_cast<void (GameTransportCaravanTab::*)()>(tap));
    }
    // A caption and its value box "%d/%d" of what is left and the limit, from the bar's left end;
    // returns the box.
    engine::Node* countBar(std::string_view caption, int left, int limit);

    std::vector<CaravanItemDto> m_caravans;
    long long m_replyTime = 0;
    long long m_selectedCaravanId = 0;
    bool m_loaded = false;
    MessageHandlers m_handlers{this};
    engine::Scale9Sprite* m_table = nullptr;  // child while shown
    std::vector<float> m_columnX;
    float m_rowHeight = 0;
};
