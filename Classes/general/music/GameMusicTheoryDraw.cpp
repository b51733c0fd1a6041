// The music window's drawing: the musician's panel, the right panel in either mode, the skill strip.
#include <fmt/printf.h>

#include <algorithm>

#include "base/GameLabelTTF.h"
#include "common/Place.h"
#include "general/music/GameMusicTheoryLayer.h"
#include "general/music/MusiciansSkillSprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIPanelBox.h"
#include "ui/UIProgressBar.h"

namespace {

constexpr float kText = 23.8f;
constexpr float kSmall = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGrey{166, 166, 166};
// Packed integers for the colour codes inside markup text; plain labels take the Color3B values
// above instead.
constexpr int kGreen = 0x00FF00, kYellowRgb = 0xFFFF00;
// These numbers index the kTips array in showInfoTip, so the order here and the order of the texts
// there must change together.
constexpr int kTipStats = 0, kTipSkills = 1, kTipZither = 2;
// The skill strip has room for this many icons.
constexpr int kStripSlots = 6;
// Must equal the number of points written out in drawMusicianRight: a larger value would leave the
// extra places at (0, 0).
constexpr int kInstrumentPlaces = 7;

// Returns null when the label can't be created, so a caller that measures the result has to test
// it first. Text goes in at z 1, under the buttons that infoButton adds at z 2.
GameLabelTTF* richText(engine::Node* parent, const std::string& text, float size, engine::Vec2 at,
                       engine::Vec2 anchor, float wrap = 0) {
    GameLabelTTF* label = GameLabelTTF::create(text, "Helvetica", size, wrap);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

// T needs a showInfoTip member that fits the button callback. That method reads the tip number
// back from the pressed button.
template <class T>
UIButtonObject* infoButton(engine::Node* parent, T* target, int tip, engine::Vec2 at, engine::Vec2 anchor) {
    UIButtonObject* button =
        UIButtonObject::create("ui/menu/btn_tips0.png", "ui/menu/btn_tips1.png", target, &T::showInfoTip);
    // The tip's number rides on the button: the strip's tags are its icons'.
    button->setUserData(tip);
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    parent->addChild(button, 2);
    return button;
}

// A full bar when nothing is needed, else the share reached (integer percent).
int percentOf(int value, int needed) {
    if (needed == 0) return 100;
    // Widened before multiplying, since 30,000,000 * 100 no longer fits an int. The division
    // rounds down, so 2 of 3 gives 66, and a value above the need gives more than 100.
    return static_cast<int>(static_cast<long long>(value) * 100 / needed);
}

// Reads a[0] to a[6] in a fixed order, so the array must hold at least seven values in the order
// of the captions. The tabbed form fits the wide, low box beside the musician's picture; the other
// puts one value on a line for the zither's narrow column.
std::string attributeText(const std::array<int, music::kAttributeCount>& a, bool columns) {
    if (columns) {
        return fmt::sprintf(
            "普通攻击:%d\t普通防御:%d\n技能攻击:%d\t技能防御:%d\n法术攻击:%d\t法术防御:%d\n血量:%d", a[0],
            a[1], a[2], a[3], a[4], a[5], a[6]);
    }
    return fmt::sprintf(
        "普通攻击：%d\n普通防御：%d\n技能攻击：%d\n技能防御：%d\n法术攻击：%d\n法术防御：%d\n血量：%d", a[0],
        a[1], a[2], a[3], a[4], a[5], a[6]);
}

}  // namespace

// Redraws go through here: a section is built again under its fixed tag rather than altered piece
// by piece. The node already hangs under its parent on return, so callers only fill it, and
// pointers to the former section's children must not be kept.
engine::Node* GameMusicTheoryLayer::freshNode(engine::Node* parent, int tag, engine::Size size,
                                              engine::Vec2 at, int z) {
    auto* node = engine::Node::create();
    node->setContentSize(size);
    node->setPosition(at);
    place::replaceChild(parent, tag, node, z);
    return node;
}

// Draws the left panel from m_musician, working down from y0 with each row placed relative to the
// one above. Nothing is drawn before the first reply has set m_hasMusician, because the fields
// hold no real figures until then.
void GameMusicTheoryLayer::updateMusicianInfo() {
    UIPanelBox* left = m_left.get();
    if (!left || !m_hasMusician) return;
    const MusiciansDto& m = m_musician;
    engine::Size ls = left->contentSize();
    engine::Node* node = freshNode(left, kInfoTag, {ls.width - 10, ls.height - 60}, {0, 60});
    float w = node->contentSize().width;
    // The node is ls.height - 60 high, so y0 lies 30 below its top: a 600 high panel gives a 540
    // high node and y0 = 510.
    float y0 = ls.height - 90;

    engine::Label* stage = place::label(node, fmt::sprintf("%d阶%d星", m.stage, m.stars), kText,
                                        {.position = {10, y0}, .anchor = {0, 0.5f}}, kYellow);
    // The row flows from left to right by measured widths, so a longer stage text or name pushes
    // the rest along instead of being overlapped.
    float nameX = stage->contentSize().width + 20;
    engine::Label* name =
        place::label(node, m.name, kText, {.position = {nameX, y0}, .anchor = {0, 0.5f}}, kYellow);
    place::label(node, "祝福值每天凌晨5点清空", kSmall,
                 {.position = {nameX + name->contentSize().width + 10, y0}, .anchor = {0, 0.5f}}, kRed);
    infoButton(node, this, kTipStats, {w, y0}, {1, 0.5f});

    UIPanelBox* box = UIPanelBox::create(w - 15, 130);
    // Without this the anchor below would not count towards the position, and the box would not
    // hang from its top left corner.
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint({0, 1});
    box->setPosition(10, y0 - 30);
    node->addChild(box);
    engine::Sprite* picture =
        place::sprite(box, "music/" + m.image + ".png", {.position = {10, 65}, .anchor = {0, 0.5f}});
    richText(box, attributeText(m.attributes, true), kSmall, {10 + picture->contentSize().width + 15, 65},
             {0, 0.5f});

    // The box spans y0 - 30 down to y0 - 160, which puts the middle of the star row 30 below it.
    float y1 = y0 - 190;
    float x = 20;
    // The first m.stars pictures are the lit ones: with 3 stars, indices 0 to 2 use 1_20.png and
    // the rest 1_21.png.
    for (int i = 0; i < music::kFullStars; ++i) {
        engine::Sprite* star = place::sprite(node, i < m.stars ? "1_20.png" : "1_21.png",
                                             {.position = {x, y1}, .anchor = {0, 0.5f}});
        x += star->contentSize().width + 10;
    }

    float y2 = y1 - 45;
    // The last stage is tested first, so it wins over full stars. Below it, full stars announce
    // the blessing value, and anything less names the next stage.
    std::string status = m.stage >= music::kLastStage ? "已满阶"
                         : m.fullStars()              ? "祝福值:"
                                                      : "下一阶:" + m.nextStage;
    engine::Label* statusLabel =
        place::label(node, status, kText, {.position = {10, y2}, .anchor = {0, 0.5f}}, kYellow);
    // The bar shows blessing only while an advance is still possible. On the last stage it falls
    // back to experience even with full stars, in step with the status text above.
    bool blessing = m.fullStars() && m.stage < music::kLastStage;
    int value = blessing ? m.blessing : m.exp;
    int needed = blessing ? m.blessingNeeded : m.expNeeded;
    UIProgressBar* bar = UIProgressBar::create();
    // The bar's own label is switched off because the exact "value/needed" text is laid over its
    // middle below.
    bar->isShowLabel(false);
    bar->setPercentage(static_cast<float>(percentOf(value, needed)));
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(statusLabel->contentSize().width + 20, y2);
    node->addChild(bar);
    engine::Size bs = bar->contentSize();
    place::label(bar, fmt::sprintf("%d/%d", value, needed), kSmall,
                 {.position = {bs.width / 2, bs.height / 2}, .z = 2});

    // A complete musician has nothing left to buy, so returning here leaves out the cost text,
    // both buttons and the check box.
    if (m.complete()) {
        engine::Sprite* max =
            place::sprite(node, "music/max.png", {.position = {0, y2 - 30}, .anchor = {0, 1}});
        // A picture without width would make this a division by zero.
        if (max->contentSize().width > 0) max->setScaleX(w / max->contentSize().width);
        return;
    }
    // onJinjieCallBack, onOneKeyClick and onOneKeyCallBack choose by the same fullStars test. Keep
    // them alike, or a button's caption and the request it sends will disagree.
    bool advance = m.fullStars();
    std::string cost =
        advance ? fmt::sprintf(
                      "每次进阶消耗<font color='#%X'><a href='event:npc|%s' "
                      ">%s</a></font>x%d\n可用%sx%d\n进阶概率：<font "
                      "color='#%X'>%s</font>",
                      kGreen, "音魂", "音魂", m.soulsPerAdvance, "音魂", m.souls, kGreen, m.advanceChance)
                : fmt::sprintf(
                      "每次进修消耗<font color='#%X'><a href='event:npc|%s' >%s</a></font>x%d\n可用%sx%d",
                      kGreen, "乐谱", "乐谱", m.scoresPerStudy, "乐谱", m.scores);
    richText(node, cost, kSmall, {10, y2 - 30}, {0, 1});
    UIButtonObject* single = UIButtonObject::createDefault(this, &GameMusicTheoryLayer::onJinjieCallBack,
                                                           advance ? "进阶" : "进修");
    single->setAnchorPoint({1, 1});
    single->setPosition(w, y2 - 30);
    node->addChild(single, 2);
    UIButtonObject* oneKey = UIButtonObject::createDefault(this, &GameMusicTheoryLayer::onOneKeyClick,
                                                           advance ? "一键进阶" : "一键进修");
    oneKey->setAnchorPoint({1, 1});
    oneKey->setPosition(w, y2 - 95);
    node->addChild(oneKey, 2);
    UICheckBox* box2 = UICheckBox::createDefault("1", this, &GameMusicTheoryLayer::onCheckBoxCallBack, 0, "");
    // The check box is created anew on each redraw, so its tick is restored from the window.
    // Otherwise it would look cleared after a study while the requests still sent the old choice.
    box2->setOn(m_checkBoxOn);
    box2->setAnchorPoint({0, 1});
    box2->setPosition(10, y2 - 115);
    node->addChild(box2, 2);
    // One tick has two meanings: when advancing, gold stands in for missing souls; when studying,
    // gold buys double experience. The text tells the player which one applies now.
    std::string gold =
        advance ? fmt::sprintf("消耗<font color='#FFFF00'>%d元宝</font>代替不足的音魂", m.soulGold)
                : fmt::sprintf("消耗<font color='#FFFF00'>%d元宝</font>获得双倍经验", m.doubleExpGold);
    engine::Size cs = box2->contentSize();
    // The check box hangs from y2 - 115, so half its height further down is its middle, where the
    // text is centred.
    richText(node, gold, kSmall, {10 + cs.width + 5, y2 - 115 - cs.height / 2}, {0, 0.5f});
}

// Switches the window to a mode and redraws the left information section as well as the right
// panel. The skill strip is not touched, so callers pair this with updateSkill for the same mode's
// skills.
void GameMusicTheoryLayer::updateRightPanle(int mode) {
    UIPanelBox* right = m_right.get();
    if (!right) return;
    // Anything other than kZitherMode counts as musician mode, so m_mode can't take a value
    // outside the enum here.
    m_mode = mode == kZitherMode ? kZitherMode : kMusicianMode;
    // The marker belongs to the section about to be replaced. drawMusicianRight sets a new one; in
    // zither mode it stays null.
    m_marker = nullptr;
    engine::Size rs = right->contentSize();
    engine::Node* node = freshNode(right, kRightTag, rs, {0, 0}, 1);
    if (m_mode == kZitherMode) {
        drawZitherLeft();
        drawZitherRight(node, rs);
    } else {
        updateMusicianInfo();
        drawMusicianRight(node, rs);
    }
}

// Draws the talent points with their buy button, the way into zither mode, and the instruments
// with a state caption under each.
void GameMusicTheoryLayer::drawMusicianRight(engine::Node* node, engine::Size size) {
    GameLabelTTF* points = richText(
        node, fmt::sprintf("天赋点数：<font color='#%X'>%d</font>", kYellowRgb, m_musician.talentPoints),
        kText, {10, size.height - 10}, {0, 1});
    engine::SpriteFrame* plusFrame = UIButtonObject::standardFrame("UI_72.png");
    UIButtonObject* plus =
        UIButtonObject::create(plusFrame, plusFrame, nullptr, this, &GameMusicTheoryLayer::addTianFuCallBack);
    plus->setAnchorPoint({0, 1});
    // If the text could not be created the button still gets a place, at x = 10 + 0 + 15 = 25.
    plus->setPosition(10 + (points ? points->contentSize().width : 0) + 15, size.height - 10);
    node->addChild(plus, 2);
    UIButtonObject* zither = UIButtonObject::create("music/btn_guqin.png", "music/btn_guqin.png", this,
                                                    &GameMusicTheoryLayer::onZitherButton);
    zither->setAnchorPoint({1, 1});
    zither->setPosition(size.width - 20, size.height - 10);
    node->addChild(zither, 2);

    // The column width is cut to a whole number: a width of 500 gives 166, so the column centres
    // are 83, 249 and 415.
    float m = static_cast<float>(static_cast<int>(size.width / 3));
    // Two rows of three and a last one alone in the middle column, with 160 between rows.
    const engine::Vec2 places[kInstrumentPlaces] = {
        {0.5f * m, size.height - 120}, {1.5f * m, size.height - 120}, {2.5f * m, size.height - 120},
        {0.5f * m, size.height - 280}, {1.5f * m, size.height - 280}, {2.5f * m, size.height - 280},
        {1.5f * m, size.height - 440}};
    // Made once and hidden; onItemClick sizes it, moves it over the pressed instrument and shows
    // it. Its z of 2 keeps it above the instrument buttons at 1.
    engine::Sprite* marker = place::sprite(node, "r_c.png", {.z = 2});
    marker->setVisible(false);
    m_marker = marker;
    // Seven places: an eighth instrument would have nowhere to stand.
    int shown = std::min(static_cast<int>(m_musician.instruments.size()), kInstrumentPlaces);
    for (int i = 0; i < shown; ++i) {
        const InstrumentDto& instrument = m_musician.instruments[i];
        std::string picture = "music/" + instrument.image + ".png";
        UIButtonObject* button =
            UIButtonObject::create(picture, picture, this, &GameMusicTheoryLayer::onItemClick);
        // The tag is the index into m_musician.instruments, and it is how onItemClick finds the
        // entry again.
        button->setTag(i);
        button->setPosition(places[i]);
        node->addChild(button, 1);
        // A state that matches none of the tests below keeps the empty caption and the yellow
        // colour.
        const char* state = "";
        engine::Color3B colour = kYellow;
        if (instrument.state == InstrumentDto::kUpgradable) state = "可升级";
        if (instrument.state == InstrumentDto::kLearnt) state = "已领悟";
        if (instrument.state == InstrumentDto::kNotLearnt) {
            state = "未领悟";
            colour = kGrey;
            button->setHighlight(false);
        }
        // The caption hangs 5 below the picture's lower edge: a button 100 high at y = 480 gives
        // 480 - 50 - 5 = 425.
        float below = places[i].y - button->contentSize().height / 2 - 5;
        place::label(node, state, kSmall, {.position = {places[i].x, below}, .anchor = {0.5f, 1}}, colour);
    }
}

// Uses the same kInfoTag as updateMusicianInfo, so whichever is drawn last takes the other's place
// in the left panel.
void GameMusicTheoryLayer::drawZitherLeft() {
    UIPanelBox* left = m_left.get();
    if (!left) return;
    engine::Size ls = left->contentSize();
    engine::Node* node = freshNode(left, kInfoTag, ls, {0, 0});
    engine::Sprite* bg =
        place::sprite(node, "music/guqinBg.png", {.position = {ls.width / 2, ls.height / 2}});
    // Width and height are scaled separately so that the picture fills the panel whatever its
    // shape; a zero size is left alone to avoid dividing by it.
    if (bg->contentSize().width > 0 && bg->contentSize().height > 0) {
        bg->setScaleX(ls.width / bg->contentSize().width);
        bg->setScaleY(ls.height / bg->contentSize().height);
    }
    engine::Sprite* qin = place::sprite(node, m_zither.awakened ? "music/qin_s1.png" : "music/qin_s0.png",
                                        {.position = {10, ls.height - 10}, .anchor = {0, 1}, .z = 1});
    infoButton(node, this, kTipZither, {10 + qin->contentSize().width + 20, ls.height - 10}, {0, 1});
    GameLabelTTF* stats =
        richText(node, "<font color='#FFFF00'>" + attributeText(m_zither.attributes, false) + "</font>",
                 kSmall, {10, ls.height - 70}, {0, 1}, 200);
    (void)stats;
}

// Depth carries the picture: background at -1, zither body at 1, strings at 2, part buttons and
// the back button at 3.
void GameMusicTheoryLayer::drawZitherRight(engine::Node* node, engine::Size size) {
    engine::Vec2 centre{size.width / 2, size.height / 2};
    engine::Sprite* bg = place::sprite(node, "music/bg2.png", {.position = centre, .z = -1});
    if (bg->contentSize().width > 0 && bg->contentSize().height > 0) {
        bg->setScaleX(size.width / bg->contentSize().width);
        bg->setScaleY(size.height / bg->contentSize().height);
    }
    UIButtonObject* back = UIButtonObject::create("music/btn_back.png", "music/btn_back.png", this,
                                                  &GameMusicTheoryLayer::onBackButton);
    back->setAnchorPoint({1, 1});
    back->setPosition(size.width - 20, size.height - 10);
    node->addChild(back, 3);
    engine::Sprite* qin = place::sprite(node, "music/guqin0.png", {.position = centre, .z = 1});
    place::sprite(node, "music/qinLines.png", {.position = centre, .z = 2});
    // Distances from the panel's centre, one for each part in list order. With the centre at (250,
    // 300) the first part stands at (140, 370). A longer list is cut to these places.
    const engine::Vec2 offsets[] = {{-110, 70}, {-20, 130}, {120, -20}, {70, -140}, {-90, -130}};
    int shown = std::min(static_cast<int>(m_zither.parts.size()), static_cast<int>(std::size(offsets)));
    for (int i = 0; i < shown; ++i) {
        const PianoDto& part = m_zither.parts[i];
        std::string picture = "music/" + part.image + ".png";
        UIButtonObject* button =
            UIButtonObject::create(picture, picture, this, &GameMusicTheoryLayer::updateTaiGuPanel);
        // The tag is the index into m_zither.parts that updateTaiGuPanel reads.
        button->setTag(i);
        button->setPosition(centre + offsets[i]);
        node->addChild(button, 3);
        if (part.state == PianoDto::kNotActivated) {
            button->setHighlight(false);
        } else {
            // An activated part is also drawn on the instrument. Being a child of the body, it
            // stays under the strings at z 2. File numbers start at 1 for i = 0, since guqin0.png
            // is the bare body.
            place::sprite(qin, fmt::sprintf("music/guqin%d.png", i + 1),
                          {.position = {0, 0}, .anchor = {0, 0}, .z = 1});
        }
    }
}

// Rebuilds the strip in the order of the given list, whichever mode it came from. An icon being
// dragged at that moment goes with the old strip, which is why m_dragged is a weak reference.
void GameMusicTheoryLayer::updateSkill(const std::vector<MusiciansSkillDto>& skills) {
    UIPanelBox* left = m_left.get();
    if (!left) return;
    float lw = left->contentSize().width;
    engine::Node* strip = freshNode(left, kSkillTag, {lw, 150}, {0, 0}, 10);
    place::sprite(strip, "music/bg1.png", {.position = {lw / 2, 120}, .anchor = {0.5f, 1}});
    place::sprite(strip, "music/txt_yueshijineng.png",
                  {.position = {lw / 2, 140}, .anchor = {0.5f, 1}, .z = 1});
    infoButton(strip, this, kTipSkills, {lw - 10, 140}, {1, 1});
    int shown = std::min(static_cast<int>(skills.size()), kStripSlots);
    for (int i = 0; i < shown; ++i) {
        MusiciansSkillSprite* icon = MusiciansSkillSprite::create(skills[i]);
        // Centres of six equal slots: a width of 480 gives 40, 120 and so on to 440. The 12 is
        // twice kStripSlots, so both must change together.
        icon->setPosition((2 * i + 1) * lw / 12, 50);
        // The same scale as kIconScale in the window's other source, which onTouchEnded sets again
        // after a drag.
        icon->setScale(0.9f);
        // Tags run from 0 without gaps because the loops over skillIcon stop at the first missing
        // one.
        strip->addChild(icon, 3, i);
    }
}
