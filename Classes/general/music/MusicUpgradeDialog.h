// What the two upgrade dialogs above the music window share: a framed dialog whose drawing sits
// in a content node of its own, so that a redraw never touches the frame.
#pragma once

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"

class MusicUpgradeDialog : public GameDialogBase {
public:
    static constexpr int kContentTag = 100;

    bool isFull() override { return false; }
    // A drawn part, by its tag.
    engine::Node* part(int tag) const;

protected:
    // An empty content node, the size of the dialog, in place of the old one.
    engine::Node* freshContent();

    MessageHandlers m_handlers{this};
};
