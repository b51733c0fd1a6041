// The body window's layout and its drawing from the last state reply.
#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"
#include "general/body/GameBodyLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIPanelBox.h"
#include "ui/UIProgressBar.h"

namespace {

constexpr float kText = 23.8f;
constexpr float kSmall = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kPink{230, 115, 215};
constexpr int kGreenRgb = 0x00FF00, kYellowRgb = 0xFFFF00;
// panelShown compares a panel's y with kShownY exactly, so a panel placed at any other height
// counts as not shown.
constexpr float kHiddenY = 1010, kShownY = 10;
constexpr int kBarLabelTag = 1;
const char* kItemPicture = "body/body_item_01.jpg";
const char* kWheelPicture = "body/body_bg.jpg";

// The sprite is made only to be measured and is never added to a parent.
engine::Size pictureSize(const char* name) {
    engine::Sprite* probe = place::sprite(name);
    return probe->contentSize();
}

// A bar with its own "a/b" text, centred on it.
UIProgressBar* labelledBar(engine::Node* parent, engine::Vec2 at, int tag, std::string_view text) {
    // The bar's built-in label is switched off because the text here is not a plain percentage.
    // The replacement label is a child of the bar, so later updates look for kBarLabelTag on the
    // bar and not on the panel.
    UIProgressBar* bar = UIProgressBar::create();
    bar->isShowLabel(false);
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(at);
    parent->addChild(bar, 1, tag);
    engine::Size size = bar->contentSize();
    place::label(bar, text, kSmall,
                 {.position = {size.width / 2, size.height / 2}, .z = 2, .tag = kBarLabelTag});
    return bar;
}

// A caption and, right after it, the value label tagged `tag`.
void captionAndValue(engine::Node* panel, const char* caption, float y, int tag,
                     engine::Color3B colour = engine::colors::kWhite) {
    // The caption starts at 10 and is measured, so the value begins 5 past its end: a caption 90
    // wide puts the value at 105. The value stays empty until bodyStateInfo finds it by its tag.
    engine::Label* c = place::label(panel, caption, kSmall, {.position = {10, y}, .anchor = {0, 0.5f}});
    place::label(panel, "", kSmall,
                 {.position = {15 + c->contentSize().width, y}, .anchor = {0, 0.5f}, .tag = tag}, colour);
}

template <class T>
UIButtonObject* button(engine::Node* panel, T* target, void (T::*handler)(engine::Ref*, uint32_t),
                       const char* caption, engine::Vec2 at) {
    UIButtonObject* b = UIButtonObject::createDefault(target, handler, caption);
    b->setPosition(at);
    panel->addChild(b, 2);
    return b;
}

}  // namespace

// Null before the layout is built and again after onExit, so callers have to test the result.
engine::Node* GameBodyLayer::panel(int tag) const {
    return m_content ? m_content->getChildByTag(tag) : nullptr;
}

bool GameBodyLayer::panelShown(int tag) const {
    engine::Node* p = panel(tag);
    return p && p->isVisible() && p->positionY() == kShownY;
}

// Bars are tagged from the bottom row up, while attributes count from the top down. Attribute 0
// therefore has tag 6 and attribute 6 has tag 0.
UIProgressBar* GameBodyLayer::attributeBar(int attribute) const {
    engine::Node* node = panel(kAttributeTag);
    return node ? dynamic_cast<UIProgressBar*>(node->getChildByTag(body::kAttributeCount - 1 - attribute))
                : nullptr;
}

// The wheel node and the bagua picture inside it carry the same tag, one level apart, which is why
// kWheelTag is looked up twice. The stars are children of the picture, tagged with their stage.
engine::Node* GameBodyLayer::stageButton(int stage) const {
    engine::Node* wheel = panel(kWheelTag);
    engine::Node* bagua = wheel ? wheel->getChildByTag(kWheelTag) : nullptr;
    return bagua ? bagua->getChildByTag(stage) : nullptr;
}

// The pointer's tag is the one after the stage name's, 501, and both are children of the wheel
// node.
engine::Node* GameBodyLayer::pointer() const {
    engine::Node* wheel = panel(kWheelTag);
    return wheel ? wheel->getChildByTag(kStageNameTag + 1) : nullptr;
}

void GameBodyLayer::showPanel(int tag, bool shown) {
    engine::Node* p = panel(tag);
    if (!p) return;
    p->setPosition(p->positionX(), shown ? kShownY : kHiddenY);
    p->setVisible(shown);
    // Buttons that are only hidden still take taps; parked and switched off they cannot.
    for (auto& child : p->children()) {
        // Only direct children are reached, so a panel's controls have to be added to the panel
        // itself and not to a node inside it.
        if (auto* control = dynamic_cast<engine::Control*>(child.get())) control->setEnabled(shown);
    }
}

// Does nothing when the panel is null, the tag is absent or the child is of another type. Plain
// labels go through setLabel, which has the same tolerance.
void GameBodyLayer::setRichText(engine::Node* p, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<GameLabelTTF*>(p ? p->getChildByTag(tag) : nullptr)) label->setText(text);
}

void GameBodyLayer::setLabel(engine::Node* p, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(p ? p->getChildByTag(tag) : nullptr))
        label->setString(text);
}

void GameBodyLayer::showStagePicture(int stage) {
    if (!m_content) return;
    // Picture files count from 1 while stages count from 0, so stage 0 shows body_item_01.jpg.
    engine::Sprite* picture = place::sprite(fmt::sprintf("body/body_item_0%d.jpg", stage + 1));
    picture->setAnchorPoint({0, 0});
    picture->setPosition(m_panelAt.x, kShownY);
    m_content->removeChild(m_stagePicture);
    // Z 4 lays the picture over the action panels, which sit at 3 in the same place.
    m_content->addChild(picture, 4);
    // The field has to follow the new sprite, because the next call removes whatever it points to.
    m_stagePicture = picture;
}

UICheckBox* GameBodyLayer::addCheckBox(engine::Node* p,
                                       void (GameBodyLayer::*handler)(engine::Ref*, uint32_t),
                                       const char* caption, engine::Vec2 at) {
    // The box itself gets no text; the caption is a separate label, 5 to the right of the box's
    // measured width.
    UICheckBox* box = UICheckBox::createDefault("1", this, handler, 0, "");
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    p->addChild(box, 2);
    place::label(p, caption, kSmall,
                 {.position = {at.x + box->contentSize().width + 5, at.y}, .anchor = {0, 0.5f}}, kYellow);
    return box;
}

// The three box handlers only remember the choice. It reaches the server later, as the mode of the
// next matching request.
void GameBodyLayer::useYuanBaoJuQiDanCallBack(engine::Ref* sender, uint32_t) {
    if (auto* box = dynamic_cast<UICheckBox*>(sender)) m_goldForPills = box->isOn();
}

void GameBodyLayer::useYuanBaoCallBack(engine::Ref* sender, uint32_t) {
    if (auto* box = dynamic_cast<UICheckBox*>(sender)) m_goldForMarrow = box->isOn();
}

void GameBodyLayer::useZhenJinYuanBaoCallBack(engine::Ref* sender, uint32_t) {
    if (auto* box = dynamic_cast<UICheckBox*>(sender)) m_goldForScripture = box->isOn();
}

// ---- Layout ----

void GameBodyLayer::buildLayout() {
    engine::Size in = getInContentSize();
    auto* content = engine::Node::create();
    content->setContentSize(in);
    addChild(content, 1, kContentTag);
    // Set before anything else is built, because showPanel and showStagePicture further down do
    // nothing without it.
    m_content = content;
    engine::Scale9Sprite* main = engine::Scale9Sprite::create("ui/UI_06.png");
    main->setContentSize({in.width - 20, in.height - 20});
    main->setAnchorPoint({0, 0});
    main->setPosition(10, 10);
    content->addChild(main, 0);
    // The panels sit on the main panel's corner.
    auto* area = content;
    float pw = in.width - 20, ph = in.height - 20;
    engine::Size item = pictureSize(kItemPicture);
    engine::Size wheel = pictureSize(kWheelPicture);
    // The width left over by the two pictures is split into four gaps: 900 wide with pictures of
    // 400 and 420 gives 20 each.
    float margin = (pw - item.width - wheel.width) / 4;

    place::label(area, "肉身突破至第四阶段开放肉身-真经", kText,
                 {.position = {10 + pw / 2 + 70, 10 + 120}, .anchor = {0, 0.5f}});

    auto* attributes = engine::Node::create();
    // Hung from the top, this height puts the list's lower edge at the item picture's height plus
    // 30. The stage picture starts at 10, so 20 stay free between them.
    attributes->setContentSize({item.width, ph - item.height - 30});
    // The top-left anchor set next only affects the position when the anchor is not ignored.
    attributes->setIgnoreAnchorPointForPosition(false);
    attributes->setAnchorPoint({0, 1});
    attributes->setPosition(10 + margin, 10 + ph - 10);
    area->addChild(attributes, 1, kAttributeTag);
    float nh = attributes->contentSize().height;
    for (int k = 0; k < body::kAttributeCount; ++k) {
        // Each row is centred in its seventh of the height: at 280 high the rows lie at 20, 60 and
        // so on up to 260.
        float y = (2 * k + 1) * nh / 14;
        // k counts from the bottom, so the labels are taken in reverse to have attribute 0 on top.
        // The bar is tagged with k itself, and attributeBar turns that back into an attribute
        // number.
        engine::Label* label = place::label(attributes, body::kAttributeLabels[body::kAttributeCount - 1 - k],
                                            kSmall, {.position = {10, y}, .anchor = {0, 0.5f}});
        labelledBar(attributes, {20 + label->contentSize().width, y}, k, "0/200");
    }

    // Both fields have to be set before the panels are built: the builders take their size from
    // m_panelSize, and showStagePicture takes its x from m_panelAt.
    m_panelAt = {10 + margin, kShownY};
    m_panelSize = item;
    buildTakePanel(area, m_panelAt);
    buildBreakPanel(area, m_panelAt);
    buildScripturePanel(area, m_panelAt);
    // All three action panels share one place. The take panel stays in view until the first state
    // is drawn, and selectStage then picks the one to offer.
    showPanel(kBreakTag, false);
    showPanel(kScriptureTag, false);
    buildWheel(area, {10 + pw / 2 + margin, 50}, {wheel.width, ph - 20});
    // Makes the picture once and hides it, so that a picture exists from the start and selectStage
    // has one to hide or replace.
    showStagePicture(0);
    m_stagePicture->setVisible(false);
}

namespace {
UIPanelBox* actionPanel(engine::Node* parent, engine::Vec2 at, engine::Size size, int tag) {
    UIPanelBox* p = UIPanelBox::create(size);
    p->setPosition(at);
    parent->addChild(p, 3, tag);
    return p;
}
// Starts out empty and is filled by tag from bodyStateInfo. The panel builders ignore a null
// result, and setRichText later skips the absent label.
GameLabelTTF* richText(engine::Node* parent, engine::Vec2 at, int tag) {
    GameLabelTTF* label = GameLabelTTF::create("", "Helvetica", kSmall);
    if (!label) return nullptr;
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    parent->addChild(label, 1, tag);
    return label;
}
}  // namespace

// Tags 1 and 2 are the contract with bodyStateInfo, which writes the pill count and the cost
// there. Tags need to be unique only within one panel, so the other panels use the same small
// numbers.
engine::Node* GameBodyLayer::buildTakePanel(engine::Node* parent, engine::Vec2 at) {
    UIPanelBox* p = actionPanel(parent, at, m_panelSize, kTakeTag);
    float h = m_panelSize.height, w = m_panelSize.width;
    captionAndValue(p, "当前聚气丹:", h - 25, 1, kYellow);
    richText(p, {10, h - 60}, 2);
    addCheckBox(p, &GameBodyLayer::useYuanBaoJuQiDanCallBack, "花费10元宝，聚气丹所需减半", {10, h - 100});
    button(p, this, &GameBodyLayer::fuYongButtonCallBack, "服用", {w / 4, 40});
    button(p, this, &GameBodyLayer::fuYiJianYongButtonCallBack, "一键服用", {w * 3 / 4, 40});
    return p;
}

// Here bodyStateInfo expects plain labels at tags 1 to 3 (pills held, rate word, cost) and the
// blessing bar at tag 4.
engine::Node* GameBodyLayer::buildBreakPanel(engine::Node* parent, engine::Vec2 at) {
    UIPanelBox* p = actionPanel(parent, at, m_panelSize, kBreakTag);
    float h = m_panelSize.height, w = m_panelSize.width;
    captionAndValue(p, "当前洗髓丹:", h - 20, 1, kYellow);
    captionAndValue(p, "当前突破率:", h - 45, 2, kYellow);
    captionAndValue(p, "需要材料:", h - 70, 3, kYellow);
    engine::Label* blessing =
        place::label(p, "祝福值:", kSmall, {.position = {10, h - 95}, .anchor = {0, 0.5f}});
    UIProgressBar* bar = labelledBar(p, {15 + blessing->contentSize().width, h - 95}, 4, "0/0");
    bar->setScaleX(0.5f);
    // A child takes on its parent's scale, so the text is doubled in width to undo the bar's half:
    // 0.5 times 2 is 1 again.
    if (engine::Node* label = bar->getChildByTag(kBarLabelTag)) label->setScaleX(2);
    button(p, this, &GameBodyLayer::tuPoButtonCallBack, "突破", {w / 4, 65});
    place::label(p, "(祝福值将在每天5点清空)", kSmall, {.position = {w / 4, 28}}, kPink);
    button(p, this, &GameBodyLayer::yiJianTuButtonCallBack, "一键突破", {w * 3 / 4, 65});
    addCheckBox(p, &GameBodyLayer::useYuanBaoCallBack, "自动使用元宝代替不足的洗髓丹", {w / 2, 28});
    return p;
}

// Tag 1 is a plain label for the level; tags 2 to 4 are rich texts, so bodyStateInfo has to use
// setRichText for those. A text of the wrong kind would silently stay empty.
engine::Node* GameBodyLayer::buildScripturePanel(engine::Node* parent, engine::Vec2 at) {
    UIPanelBox* p = actionPanel(parent, at, m_panelSize, kScriptureTag);
    float h = m_panelSize.height, w = m_panelSize.width;
    captionAndValue(p, "肉身-真经等级:", h - 20, 1, kYellow);
    richText(p, {10, h - 45}, 2);
    richText(p, {10, h - 70}, 3);
    engine::Label* needs =
        place::label(p, "升级所需材料:", kSmall, {.position = {10, h - 95}, .anchor = {0, 0.5f}});
    // The materials text starts behind its measured caption, since captionAndValue can only make
    // plain labels.
    richText(p, {15 + needs->contentSize().width, h - 95}, 4);
    button(p, this, &GameBodyLayer::rouShenShenJiCallBack, "升级", {w / 4, 65});
    place::label(p, "温馨提示:通过活动可以获得无极丹", 21.8f, {.position = {10, 22}, .anchor = {0, 0.5f}},
                 kRed);
    addCheckBox(p, &GameBodyLayer::useZhenJinYuanBaoCallBack, "自动使用元宝升级", {w / 2, 65});
    return p;
}

void GameBodyLayer::buildWheel(engine::Node* parent, engine::Vec2 at, engine::Size size) {
    auto* wheel = engine::Node::create();
    wheel->setContentSize(size);
    wheel->setPosition(at);
    parent->addChild(wheel, 2, kWheelTag);
    engine::Vec2 centre{size.width / 2, size.height / 2};
    engine::Label* caption =
        place::label(wheel, "当前肉身阶段:", kSmall,
                     {.position = {size.width / 2 - 60, size.height - 20}, .anchor = {0, 0.5f}});
    // selectStage writes the name of the chosen stage here, looking it up by this tag directly
    // under the wheel node.
    place::label(wheel, "", kSmall,
                 {.position = {caption->positionX() + caption->contentSize().width + 5, size.height - 20},
                  .anchor = {0, 0.5f},
                  .tag = kStageNameTag},
                 kYellow);
    place::sprite(wheel, kWheelPicture, {.position = centre});
    engine::Sprite* glow = place::sprite(wheel, "body/body_star5_.png", {.position = centre, .z = 1});
    glow->setScale(5);
    glow->setOpacity(75);
    engine::Sprite* bagua =
        place::sprite(wheel, "body/body_bagua.png", {.position = centre, .z = 2, .tag = kWheelTag});
    // The pointer is a button as well as a hand: pressing it opens the scripture panel.
    UIButtonObject* pointer = UIButtonObject::create("body/body_star08.png", "body/body_star08.png", this,
                                                     &GameBodyLayer::rouShenZhenJinCallBack);
    // The anchor is the point the pointer turns about, so it swings round a spot left of its own
    // middle, which is placed on the wheel's centre.
    pointer->setAnchorPoint({0.3f, 0.5f});
    pointer->setScale(0.7f);
    // The angle selectStage gives to stage 0, whose star is at the top.
    pointer->setRotation(-90);
    pointer->setPosition(centre);
    wheel->addChild(pointer, 3, kStageNameTag + 1);
    // Clockwise from the top in eighths of a turn, in step with the 45 degrees per stage that
    // selectStage turns the pointer. Stage 2, at the right, matches angle 0. Changing the order
    // here means changing that formula.
    const engine::Vec2 offsets[body::kStageCount] = {{0, 120},  {90, 80},   {120, 0},  {90, -80},
                                                     {0, -120}, {-90, -80}, {-120, 0}, {-90, 80}};
    // The stars are children of the bagua picture, so their offsets count from its own middle and
    // not from the wheel node's.
    engine::Vec2 baguaCentre{bagua->contentSize().width / 2, bagua->contentSize().height / 2};
    for (int s = 0; s < body::kStageCount; ++s) {
        UIButtonObject* star = UIButtonObject::create(fmt::sprintf("body/body_star%d_.png", s),
                                                      fmt::sprintf("body/body_star0%d.png", s), this,
                                                      &GameBodyLayer::starButtonCallBack);
        star->setCString(fmt::format("{}", s));
        star->setPosition(baguaCentre + offsets[s]);
        // The tag is what identifies the stage: starButtonCallBack passes it to selectStage, and
        // stageButton searches by it.
        bagua->addChild(star, 1, s);
    }
}

// ---- Drawing the state ----

void GameBodyLayer::bodyStateInfo() {
    // Needs both the nodes and a reply. All three panels are filled, hidden ones included, so that
    // whichever is brought up later already has the current numbers.
    if (!m_content || !m_hasState) return;
    const BodyState& s = m_state;
    engine::Node* take = panel(kTakeTag);
    setLabel(take, 1, fmt::sprintf("%d", s.gatheringPills));
    setRichText(take, 2,
                fmt::sprintf("本次操作<font color='#%X'>消耗聚气丹</font><font color='#%X'>X%d</font>",
                             kGreenRgb, kYellowRgb, s.pillsPerTake));
    // Each redraw goes back to the current stage, even if the player was looking at an earlier
    // one. Event 0 asks for the short bar texts, and this call also uses up the scripture flag.
    selectStage(s.stage, 0);

    engine::Node* breakThrough = panel(kBreakTag);
    setLabel(breakThrough, 1, fmt::sprintf("%d", s.marrowPills));
    // The rate comes from the server and is used as an index, so a value outside 0 to 6 shows an
    // empty text.
    bool rateKnown = s.rate >= 0 && s.rate < static_cast<int>(body::kRateWords.size());
    setLabel(breakThrough, 2, rateKnown ? body::kRateWords[s.rate] : "");
    setLabel(breakThrough, 3, fmt::sprintf("洗髓丹X%d", s.marrowPerBreak));
    if (auto* bar = dynamic_cast<UIProgressBar*>(breakThrough ? breakThrough->getChildByTag(4) : nullptr)) {
        // A maximum of 0 gives 0 and avoids the division. The product is taken in long long so
        // that it cannot overflow an int, and the fraction is cut off: 35 of 200 gives 17.
        int percent = s.blessingMax == 0
                          ? 0
                          : static_cast<int>(static_cast<long long>(s.blessing) * 100 / s.blessingMax);
        bar->setPercentage(static_cast<float>(percent));
        setLabel(bar, kBarLabelTag, fmt::sprintf("%d/%d", s.blessing, s.blessingMax));
    }

    engine::Node* scripture = panel(kScriptureTag);
    setLabel(scripture, 1, fmt::sprintf("%d", s.scriptureLevel));
    setRichText(scripture, 2,
                fmt::sprintf("当前<font color='#%X'>无极丹</font>数量:<font color='#%X'> %d</font>",
                             kGreenRgb, kYellowRgb, s.boundlessPills));
    setRichText(scripture, 3,
                fmt::sprintf("当前<font color='#%X'>洗髓丹</font>数量:<font color='#%X'> %d</font>",
                             kGreenRgb, kYellowRgb, s.marrowPills));
    setRichText(scripture, 4,
                fmt::sprintf("无极丹<font color='#%X'>X %d</font>,洗髓丹<font color='#%X'>X%d</font>",
                             kYellowRgb, s.boundlessPerUpgrade, kYellowRgb, s.marrowPerUpgrade));
}
