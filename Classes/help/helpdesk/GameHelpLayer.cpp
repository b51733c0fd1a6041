/*
 * Puts the FAQ, the question form and the work orders under three tabs. The FAQ and order panels
 * are created once in init, while the commit tab has no panel of its own: onMenuSelect lays a new
 * HelpCommitLayer over the window whenever that tab is chosen.
 */
#include "help/helpdesk/GameHelpLayer.h"

#include "help/commit/HelpCommitLayer.h"
#include "help/helpdesk/HelpCommonLayer.h"
#include "help/orders/HelpDisposeLayer.h"

namespace {
constexpr const char* kTitle = "帮助";
}

GameHelpLayer* GameHelpLayer::create() {
    return engine::create<GameHelpLayer>();
}

bool GameHelpLayer::init() {
    if (!initDialogBaseLayer(kTitle, kListTypeFull)) return false;
    engine::Size content = getContentPanelSize();
    engine::Size inner{content.width - 4, content.height - 4};
    HelpCommonLayer* faq = HelpCommonLayer::create(inner);
    HelpDisposeLayer* orders = HelpDisposeLayer::create(inner);
    if (!faq || !orders) return false;
    addListItemPanel("常见问题", faq);
    addListItemPanel("提交问题", nullptr);
    addListItemPanel("处理问题", orders);
    initShowPanelByIndex(kFaqTab);
    return true;
}

void GameHelpLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    setTarget(this, &GameHelpLayer::onMenuSelect);
}

void GameHelpLayer::onMenuSelect(int index) {
    // Runs for every selection, so there is at most one form, and switching tabs discards what was
    // typed in it.
    removeAllChildrenByTag(kCommitFormTag);
    // The questions start afresh each time their tab is shown again; a window covered by another
    // screen keeps them.
    if (index != kFaqTab) {
        // Resetting while another tab is chosen leaves the FAQ layer empty, and it builds itself
        // again on its next onEnter.
        if (auto* faq = dynamic_cast<HelpCommonLayer*>(panel(kFaqTab))) faq->startAfresh();
    }
    if (index != kCommitTab) return;
    engine::Size content = getContentPanelSize();
    HelpCommitLayer* form = HelpCommitLayer::create({content.width - 4, content.height - 4});
    if (!form) return;
    engine::Size win = contentSize();
    form->setPosition(win.width / 2 + 40, win.height / 2 - 20);
    addChild(form, 1, kCommitFormTag);
}
