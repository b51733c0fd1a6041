/*
 * Shows one zither part with its present and next attributes side by side, and sends its upgrade.
 * init copies the record, onEnter registers the handler and draws, and onExit drops both the
 * handler and the drawing. A press asks for the upgrade under the part's id. The answer rewrites
 * m_part and redraws only when that id is still the one shown.
 */
#include "general/music/GameTaiGuUpdateDialog.h"

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/Place.h"
#include "general/music/GameMusicTheoryLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {
constexpr float kSmall = 19.8f;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kYellow{255, 255, 0};

// A state outside the three known ones gives an empty text, so the heading still prints, with
// nothing after the colon.
const char* stateText(int state) {
    switch (state) {
        case PianoDto::kUpgradable:
            return "可升级";
        case PianoDto::kTopLevel:
            return "已满级";
        case PianoDto::kNotActivated:
            return "未激活";
        default:
            return "";
    }
}

// One line per attribute, each closed by a newline: a name X with value 5 gives "X:+5". An empty
// list gives an empty string and so a blank column.
std::string attributeLines(const std::vector<AttributeDto>& attributes) {
    std::string text;
    for (const AttributeDto& a : attributes) text += fmt::sprintf("%s:+%d\n", a.name, a.value);
    return text;
}
}  // namespace

GameTaiGuUpdateDialog* GameTaiGuUpdateDialog::create(std::string_view title, const PianoDto& part) {
    return engine::create<GameTaiGuUpdateDialog>(title, part);
}

bool GameTaiGuUpdateDialog::init(std::string_view title, const PianoDto& part) {
    if (!initWithConfig(title, kWidth, kHeight, true)) return false;
    m_part = part;
    return true;
}

// The base class enters first. The drawing has to be made on every entry, because onExit throws
// the content away.
void GameTaiGuUpdateDialog::onEnter() {
    MusicUpgradeDialog::onEnter();
    m_handlers.on(msg::kZitherUpgradePart, &GameTaiGuUpdateDialog::responeUpgradeTaiGuYiQin);
    refreshInformation();
}

void GameTaiGuUpdateDialog::onExit() {
    m_handlers.clear();
    // The content goes, the frame stays: the dialog is whole again when it comes back.
    removeAllChildrenByTag(kContentTag);
    MusicUpgradeDialog::onExit();
}

void GameTaiGuUpdateDialog::refreshInformation() {
    engine::Node* content = freshContent();
    engine::Size size = contentSize();
    const PianoDto& p = m_part;

    GameLabelTTF* head = GameLabelTTF::create(
        fmt::sprintf(
            "<font color='#%X'>%s（%d/%d）：</font><font color='#%X'>%s</font>\n升级条件：乐之精华（%d/%d）",
            0x00FF00, p.name, p.level, music::kPartTopLevel, 0xFFFF00, stateText(p.state), p.essence,
            p.essenceNeeded),
        "Helvetica", place::kTextSize, 400);
    // The heading is the one piece checked for null; without it the rest of the dialog is still
    // drawn.
    if (head) {
        head->setPosition(size.width / 2, size.height - 120);
        content->addChild(head, 1, kHeadTag);
    }

    UIPanelBox* panel = UIPanelBox::create(size.width - 60, 180);
    // The panel is placed by its top left corner, which needs the anchor point to count in its
    // position.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint({0, 1});
    panel->setPosition(30, size.height - 180);
    content->addChild(panel, 1, kAttributesTag);
    float pw = panel->contentSize().width;
    struct Column {
        const char* title;
        float centre;
        // A reference into m_part, not a copy: a Column must not outlive the loop below.
        const std::vector<AttributeDto>& attributes;
        engine::Color3B colour;
    };
    for (const Column& c : {Column{"当前属性", pw / 4, p.attributes, engine::colors::kWhite},
                            Column{"下一级属性", pw * 3 / 4, p.nextAttributes, kYellow}}) {
        engine::Label* title =
            place::label(panel, c.title, place::kTextSize, {.position = {0, 140}, .anchor = {0, 0}}, kGreen);
        // The title's width is known only after it is made, so it is first put at 0 and then moved
        // to centre on its column. In a panel 634 wide the first centre is 158.5, and a title 80
        // wide starts at 118.5. The attribute lines share this left edge.
        float x = c.centre - title->contentSize().width / 2;
        title->setPosition(x, 140);
        // Wraps at 200 wide; the height of 0 lets the label grow with its lines. Anchored at its
        // top, it grows downwards from 120.
        engine::Label* lines = engine::Label::create(attributeLines(c.attributes), "Helvetica", kSmall,
                                                     engine::Size{200, 0}, engine::TextAlign::Left);
        lines->setColor(c.colour);
        lines->setAnchorPoint({0, 1});
        lines->setPosition(x, 120);
        panel->addChild(lines);
    }

    UIButtonObject* upgrade =
        UIButtonObject::createDefault(this, &GameTaiGuUpdateDialog::updateCallBack, "升 级");
    upgrade->setAnchorPoint({0.5f, 0});
    upgrade->setPosition(size.width / 2, 80);
    content->addChild(upgrade, 2, kUpgradeTag);
    place::label(content, p.description, kSmall,
                 {.position = {size.width / 2, 30}, .anchor = {0.5f, 0}, .tag = kDescriptionTag}, kYellow);
}

void GameTaiGuUpdateDialog::updateCallBack(engine::Ref*, uint32_t) {
    // The server judges the part's state; a refusal comes back as an error frame.
    requestUpgradeTaiGuYiQin(m_part.id);
}

// The id serves twice, as what is asked for and as the mark by which the answer is matched later.
void GameTaiGuUpdateDialog::requestUpgradeTaiGuYiQin(int id) {
    m_upgrades.askLocked(id, id);
}

void GameTaiGuUpdateDialog::responeUpgradeTaiGuYiQin(InputMessage* message) {
    GameScene::popMessage("升级成功", kSmall);
    GameMusicTheoryLayer::shareInstance()->requestTaiGuYiQinInfo();
    // An answer for another part has already refreshed the window by now; it must not overwrite
    // the part shown, so its message is left unread.
    if (m_upgrades.answer() != m_part.id) return;
    GameMusicTheoryLayer::shareInstance()->readPianoDto(m_part, message);
    refreshInformation();
}
