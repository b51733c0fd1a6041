/*
 * Builds and fills a card for one general in a pavilion: head, name, level, power, job, aptitude,
 * stars and two buttons. init creates the parts once through initInstance, and a later call to
 * that method only blanks them for reuse. The setters then fill in one part each, while
 * setStateData picks the state text and the buttons from the pavilion type and two flags. Both
 * buttons report to the one selector given at creation. getGeneralInfoByData stands apart and only
 * builds text from a record.
 */
#include "general/pavilion/GamePavilionGeneral.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameTTFLabelTextSprite.h"
#include "base/util/QualityColor.h"
#include "common/Place.h"
#include "engine/render/TextureCache.h"
#include "ui/UIRadioGroup.h"
#include "ui/UISelectSprite.h"

namespace {

constexpr float kNameSize = 23.8f;
constexpr float kStateSize = 19.8f;
constexpr engine::Vec2 kHeadAt{10, 140};
constexpr float kTextRowY = 130;
constexpr float kStarSpacing = 18;
constexpr const char* kStarFrame = "1_20.png";
constexpr const char* kDigits = "ui/number_0_9.png";
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

const char* kRecruit = "招募";
const char* kGiveUp = "放弃";
const char* kClaim = "领取";
const char* kOpen = "开启";

}  // namespace

GamePavilionGeneral* GamePavilionGeneral::create(KGamePavilionType type, engine::Ref* target,
                                                 Selector selector) {
    return engine::create<GamePavilionGeneral>(type, target, std::move(selector));
}

bool GamePavilionGeneral::init(KGamePavilionType type, engine::Ref* target, Selector selector) {
    if (!UIPanelBox::init(kSize, kPanelImage)) return false;
    m_type = type;
    m_target = target;
    // Type, target and selector must be set before initInstance, which already chooses the buttons
    // by type.
    m_selector = std::move(selector);
    initInstance();
    return true;
}

// Replaces whatever stands under kHeadTag, so a selectable head from setHeadData goes too and the
// card shows the plain placeholder.
void GamePavilionGeneral::putEmptyHead() {
    place::replaceChild(this, kHeadTag, place::sprite(kNoHead))->setAnchorPoint({0, 1});
    getChildByTag(kHeadTag)->setPosition(kHeadAt);
}

void GamePavilionGeneral::initInstance() {
    // Second and later calls: texts and pictures return to their blank look, but the buttons, the
    // state flags and the general's id stay until their own setters are called.
    if (m_built) {
        removeAllChildrenByTag(kStarTag);
        putEmptyHead();
        for (engine::Label* l : {m_stateLabel, m_nameLabel, m_levelLabel}) l->setString("");
        m_power->setString("");
        m_job->setString("无");
        m_aptitude->setString("无");
        // setZhiZi colours this text by quality, so the colour has to be reset along with the
        // text.
        m_aptitude->setColor(engine::colors::kWhite);
        return;
    }
    m_built = true;
    putEmptyHead();
    // State, name and level start at the same spot. The state text is emptied where a name is to
    // be shown, and placeLevel moves the level behind the name.
    m_stateLabel = place::label(this, "", kStateSize, {.position = {110, kTextRowY}, .anchor = {0, 0.5f}});
    m_nameLabel =
        place::label(this, "", kNameSize, {.position = {110, kTextRowY}, .anchor = {0, 0.5f}}, kYellow);
    m_levelLabel = place::label(this, "", kNameSize, {.position = {110, kTextRowY}, .anchor = {0, 0.5f}});
    m_power = engine::LabelAtlas::create("", kDigits, 12, 18, '0');
    m_power->setAnchorPoint({0, 0.5f});
    m_power->setPosition(240, kTextRowY);
    addChild(m_power);
    place::label(this, "职业", kNameSize, {.position = {160, 100}, .anchor = {1, 0.5f}});
    place::label(this, "资质", kNameSize, {.position = {160, 70}, .anchor = {1, 0.5f}});
    m_job = engine::create<GameTTFLabelTextSprite>("无", false);
    m_aptitude = engine::create<GameTTFLabelTextSprite>("无", false);
    for (auto [box, y] : {std::pair{m_job, 100.f}, std::pair{m_aptitude, 70.f}}) {
        box->setAnchorPoint({0, 0.5f});
        box->setPosition(164, y);
        addChild(box);
    }
    // Holds the card weakly, so the callback doesn't keep it alive. A press does nothing when the
    // card is gone, no selector was given or the target is no longer there.
    auto report = [weak = engine::WeakRef<GamePavilionGeneral>(this)](engine::Ref* sender, uint32_t event) {
        GamePavilionGeneral* self = weak.get();
        if (!self || !self->m_selector || !self->m_target.get()) return;
        // Called through a copy, because the handler may release the card and m_selector with it
        // while the call is still running.
        Selector call = self->m_selector;
        call(sender, event);
    };
    m_primary = UIButtonObject::createDefault(this, report, kRecruit);
    m_secondary = UIButtonObject::createDefault(this, report, kGiveUp);
    m_primary->setPosition(80, 30);
    m_secondary->setPosition(240, 30);
    addChild(m_primary);
    addChild(m_secondary);
    // Comes last because it writes to the state label and both buttons, which must exist by then.
    setStateData(false, false);
}

// Puts a selectable head on the card. An image known to be missing, or one that fails to load, is
// replaced by the placeholder picture; if that fails as well, the old head stays, though the id
// has already changed.
void GamePavilionGeneral::setHeadData(std::string_view image, int id, engine::Ref* target, Selector selector,
                                      UIRadioGroup* group) {
    auto& textures = engine::TextureCache::instance();
    engine::Texture2D* texture = textures.isMissing(image) ? nullptr : textures.addImage(image);
    if (!texture) texture = textures.addImage(kNoHead);
    setGeneralId(id);
    if (!texture) return;
    engine::Size size = texture->contentSize();
    // The frame covers the whole texture, so the picture is shown uncut.
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture, engine::Rect{0, 0, size.width, size.height});
    UISelectSprite* head = UISelectSprite::create(frame, target, std::move(selector), id);
    head->setAnchorPoint({0, 1});
    head->setPosition(kHeadAt);
    place::replaceChild(this, kHeadTag, head);
    // The head joins the group only after it is on the card; with no group it stands alone.
    if (group) head->setGroup(group);
}

// Puts the level right behind the name: a name 70 wide at 110 puts it at 180. Both setName and
// setLevel call this, so they may come in either order.
void GamePavilionGeneral::placeLevel() {
    m_levelLabel->setPosition(m_nameLabel->positionX() + m_nameLabel->contentSize().width, kTextRowY);
}

void GamePavilionGeneral::setName(std::string_view name) {
    m_nameLabel->setString(name);
    placeLevel();
}

void GamePavilionGeneral::setLevel(int level) {
    m_levelLabel->setString(fmt::format("({})", level));
    placeLevel();
}

void GamePavilionGeneral::setZhiYe(std::string_view job) {
    m_job->setString(job);
}

void GamePavilionGeneral::setZhiZi(int quality, int aptitude) {
    m_aptitude->setString(fmt::format("{}({})", getQualityName(quality), aptitude));
    m_aptitude->setColor(getQualityColor(quality));
}

void GamePavilionGeneral::setZhanLi(int power) {
    m_power->setString(fmt::format("{}", power));
}

// Draws the stars as one row under one tag, so a new row replaces the old one. A value below 1
// returns early and leaves the present row; initInstance is what takes it away.
void GamePavilionGeneral::setStar(int stars) {
    if (stars < 1) return;
    // A star value is the server's: a row wider than the card helps no one.
    stars = std::min(stars, 10);
    auto* row = engine::Node::create();
    row->setContentSize({stars * kStarSpacing, 20});
    row->setPosition(25, 52);
    for (int i = 0; i < stars; ++i) {
        // Each star is centred in its own slot of 18: three stars make a row 54 wide with centres
        // at 9, 27 and 45.
        engine::Sprite* star =
            place::sprite(row, kStarFrame, {.position = {kStarSpacing * i + kStarSpacing / 2, 10}});
        star->setScale(0.5f);
    }
    place::replaceChild(this, kStarTag, row, 9);
}

// An empty caption means the button keeps the one it has. Visibility and enabling go together, so
// a hidden button can't be pressed.
void GamePavilionGeneral::showButton(UIButtonObject* button, bool shown, std::string_view caption) {
    if (!caption.empty()) button->setButtonLabel(caption);
    button->setVisible(shown);
    button->setEnabled(shown);
}

// The flags mean different things by type, so each case sets the text and both buttons itself. The
// colour is set to white first, because the red of an unopened place would otherwise stay on when
// the card changes state.
void GamePavilionGeneral::setStateData(bool hasGeneral, bool enabled) {
    m_hasGeneral = hasGeneral;
    m_enabled = enabled;
    m_stateLabel->setColor(engine::colors::kWhite);
    switch (m_type) {
        case kPavilionWulin:
            m_stateLabel->setString(hasGeneral ? "" : "空缺");
            showButton(m_primary, enabled, kRecruit);
            showButton(m_secondary, enabled, kGiveUp);
            break;
        case kPavilionReputation:
            m_stateLabel->setString(hasGeneral ? "" : "空缺");
            // With a general present the caption is passed empty, so the button keeps its last
            // one.
            showButton(m_primary, enabled, hasGeneral ? "" : kRecruit);
            showButton(m_secondary, false);
            break;
        case kPavilionElite:
            if (hasGeneral) {
                m_stateLabel->setString(enabled ? "" : "已开启");
                showButton(m_primary, enabled);
                showButton(m_secondary, enabled, kGiveUp);
            } else {
                m_stateLabel->setString("未开启");
                m_stateLabel->setColor(kRed);
                showButton(m_primary, enabled, kClaim);
                // The opening button shows here whatever the enabled flag says, so with the flag
                // set it stands beside the claim button.
                showButton(m_secondary, true, kOpen);
            }
            break;
        default:
            if (hasGeneral) {
                m_stateLabel->setString(enabled ? "" : "已开启");
                showButton(m_primary, enabled);
                showButton(m_secondary, false);
            } else {
                m_stateLabel->setString("未开启");
                m_stateLabel->setColor(kRed);
                showButton(m_primary, enabled, kRecruit);
                // Exactly one button shows for an empty place: recruiting when enabled, opening
                // when not.
                showButton(m_secondary, !enabled, kOpen);
            }
            break;
    }
}

namespace {

// Writes a value with the one it is compared to: 80 against 100 gets a red down arrow and (100).
// The number in brackets is the compared value, not the difference, and equal values count as up.
std::string compareLine(const char* name, int value, int compare) {
    if (value < compare)
        return fmt::sprintf("%s:%d<font color='#FF0000'>↓(%d)</font>\n", name, value, compare);
    return fmt::sprintf("%s:%d<font color='#00FF00'>↑(%d)</font>\n", name, value, compare);
}

}  // namespace

// Builds the tip's marked-up text from the record alone. A reputation pavilion shows the present
// force, inner and spirit values, the other types the plain ones; the values compared against are
// the same for both.
std::string GamePavilionGeneral::getGeneralInfoByData(const GeneralDto& g, KGamePavilionType type) {
    bool reputation = type == kPavilionReputation;
    int force = reputation ? g.m_forceNow : g.m_force;
    int inner = reputation ? g.m_innerNow : g.m_inner;
    int spirit = reputation ? g.m_spiritNow : g.m_spirit;
    std::string text = fmt::sprintf(
        "<font color='#FFFF00'>%s</font>(%d)\n<font color='#00FF00'>血量:%d/%d\n技能:%s\n效果:%s\n心法:%d重 "
        "%d层</font>\n",
        g.m_name, g.m_level, g.m_hp, g.m_hpMax, g.m_skillName, g.m_skillEffect, g.m_heartGrade,
        g.m_heartLayer);
    engine::Color3B c = getQualityColor(g.m_quality);
    // Packs the three channels into one number, red highest: 255, 255, 0 gives 16776960, which is
    // FFFF00 in hex.
    int rgb = c.r * 65536 + c.g * 256 + c.b;
    std::string quality = getQualityName(g.m_quality);
    // Same rule as compareLine, written out here because the aptitude also carries the quality's
    // name and colour.
    if (g.m_aptitude < g.m_aptitudeCompare) {
        text += fmt::sprintf("资质:<font color='#%X'>%s(%d)</font><font color='#FF0000'>↓(%d)</font>\n", rgb,
                             quality, g.m_aptitude, g.m_aptitudeCompare);
    } else {
        text += fmt::sprintf("资质:<font color='#%X'>%s(%d)</font><font color='#00FF00'>↑(%d)</font>\n", rgb,
                             quality, g.m_aptitude, g.m_aptitudeCompare);
    }
    text += compareLine("武力", force, g.m_forceCompare);
    text += compareLine("内力", inner, g.m_innerCompare);
    text += compareLine("灵力", spirit, g.m_spiritCompare);
    text += fmt::sprintf("价格:%d\n", g.m_copperPrice);
    return text;
}
