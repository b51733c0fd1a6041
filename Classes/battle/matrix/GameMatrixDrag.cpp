// Dragging generals: from the side column onto a slot, between slots (a swap when the slot is
// taken) and off the grid. A drop is judged by where the dragged picture lies, not the finger:
// a figure is picked at its slot and dropped on the figure's own rectangle, so a plain tap moves
// nothing.
#include "battle/matrix/GameMatrixLayer.h"

#include "battle/tower/GameRoleSprite.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"
#include "entry/guide/GameGuideLayer.h"

namespace {

// The rectangle reaches 30 to either side of the centre, 20 below it and 80 above.
constexpr engine::Size kPickSize{60, 100};
constexpr engine::Vec2 kPickCorner{-30, -20};

bool within(engine::Vec2 point, engine::Vec2 centre) {
    engine::Vec2 corner = centre + kPickCorner;
    // Lower edges count, upper ones do not. Slot rows lie 100 apart, exactly the rectangle's
    // height, so a point on the shared edge belongs to one row only.
    return point.x >= corner.x && point.x < corner.x + kPickSize.width && point.y >= corner.y &&
           point.y < corner.y + kPickSize.height;
}

}  // namespace

// Returns true on every path so that the touch is claimed and its moves and end arrive here too.
// The column is tested before the grid, and the first visible frame hit ends the search even when
// it holds no head.
bool GameMatrixLayer::onTouchBegan(engine::Touch* touch) {
    m_dragged = nullptr;
    m_headFrame = nullptr;
    m_draggedFrom = -1;
    // No formation chosen yet: nothing to drag onto.
    if (!selected()) return true;
    engine::Vec2 world = touch->location();
    if (m_column) {
        for (int i = 0; i < kFrames; ++i) {
            engine::Node* frame = m_column->getChildByTag(kFirstFrameTag + i);
            if (!frame || !frame->isVisible()) continue;
            engine::Vec2 local = frame->convertToNodeSpace(world);
            engine::Size size = frame->contentSize();
            if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height) continue;
            onHeadClick(frame);
            return true;
        }
    }
    engine::Node* grid = content();
    if (!grid) return true;
    engine::Vec2 local = grid->convertToNodeSpace(world);
    for (int k = 0; k < formation::kSlots; ++k) {
        if (!within(local, slotPoint(k))) continue;
        if (auto* figure = dynamic_cast<GameRoleSprite*>(grid->getChildByTag(kFigureTagBase + k))) {
            m_dragged = figure;
            m_draggedFrom = k;
        }
        break;
    }
    return true;
}

void GameMatrixLayer::onHeadClick(engine::Node* frame) {
    auto* head = frame ? dynamic_cast<GameRoleSprite*>(frame->getChildByTag(kHeadTag)) : nullptr;
    if (!head) return;
    m_dragged = head;
    m_headFrame = frame;
    // Enlarged by a tenth while held: a head shown at 0.75 goes to 0.825.
    head->setScale(1.1f * headScale(head, frame));
}

void GameMatrixLayer::onTouchMoved(engine::Touch* touch) {
    if (GameRoleSprite* sprite = m_dragged.get()) sprite->setPosition(sprite->position() + touch->delta());
}

engine::Vec2 GameMatrixLayer::draggedPointInContent() const {
    GameRoleSprite* sprite = m_dragged.get();
    engine::Node* grid = content();
    if (!sprite || !sprite->parent() || !grid) return {};
    // A head's position counts from its frame, a figure's from the grid node; going through world
    // space makes both comparable with slotPoint.
    return grid->convertToNodeSpace(sprite->parent()->convertToWorldSpace(sprite->position()));
}

void GameMatrixLayer::onTouchEnded(engine::Touch*) {
    if (!m_dragged) return;
    matrix* m = selectedFormation();
    engine::Vec2 at = draggedPointInContent();
    bool learned = m && m->m_learned;
    // m_draggedFrom is 0 or more only for a figure; a head leaves it at -1. dropHead reports
    // whether a slot took the head, and if none did the picture slides back.
    if (learned && m_draggedFrom >= 0) {
        dropFigure(*m, m_draggedFrom, at);
    } else if (!learned || !dropHead(*m, m_dragged->generalId(), at)) {
        slideBack();
    }
    // Cleared last, since slideBack still reads the frame and the old slot.
    m_dragged = nullptr;
    m_headFrame = nullptr;
    m_draggedFrom = -1;
}

void GameMatrixLayer::place(matrix& m, int slot, long long generalId) {
    // Slots are 0-based here and 1-based in the message: slot 4 is sent as 5.
    sendUnlocked(msg::kMatrixPlace, m.m_id, slot + 1, generalId);
}

void GameMatrixLayer::dropFigure(matrix& m, int fromSlot, engine::Vec2 at) {
    long long id = m.m_slots[static_cast<std::size_t>(fromSlot)];
    int target = -1;
    for (int k = 0; k < formation::kSlots; ++k) {
        if (m.m_slots[static_cast<std::size_t>(k)] == formation::kClosed) continue;
        // Raised by kFigureRise, the same shift drawGrid gives a figure, so an unmoved figure hits
        // its own slot.
        if (within(at, slotPoint(k) + engine::Vec2(0, kFigureRise))) {
            target = k;
            break;
        }
    }
    if (target == fromSlot) {
        reshow();
        return;
    }
    // Dropped outside the open slots, the general leaves the formation, and reshow() counts him as
    // unplaced again.
    if (target < 0) {
        m.m_slots[static_cast<std::size_t>(fromSlot)] = formation::kEmpty;
        place(m, fromSlot, formation::kTakeOff);
    } else {
        // The general standing there takes the dragged one's old place; only the target slot is
        // sent, the server moves the other itself.
        long long other = m.m_slots[static_cast<std::size_t>(target)];
        // With 7 in slot 0 and 9 in slot 3, dropping 7 on slot 3 leaves 9 in slot 0 and 7 in slot
        // 3; the message carries slot number 4 and id 7.
        m.m_slots[static_cast<std::size_t>(fromSlot)] = other > 0 ? other : formation::kEmpty;
        m.m_slots[static_cast<std::size_t>(target)] = id;
        place(m, target, id);
    }
    reshow();
}

bool GameMatrixLayer::dropHead(matrix& m, long long generalId, engine::Vec2 at) {
    for (int k = 0; k < formation::kSlots; ++k) {
        if (m.m_slots[static_cast<std::size_t>(k)] == formation::kClosed) continue;
        engine::Vec2 d = at - slotPoint(k);
        // Comparing squares spares the root. If two slots are within reach, the lower index wins.
        if (d.x * d.x + d.y * d.y >= kHeadReach * kHeadReach) continue;
        // A general already standing here is overwritten and becomes unplaced with the reshow().
        m.m_slots[static_cast<std::size_t>(k)] = generalId;
        place(m, k, generalId);
        reshow();
        GameGuideLayer::toShowNextGuide(0);
        return true;
    }
    return false;
}

void GameMatrixLayer::slideBack() {
    GameRoleSprite* sprite = m_dragged.get();
    if (!sprite) return;
    // Positions are relative to the parent: the middle of the frame for a head, the raised slot
    // for a figure.
    engine::Vec2 home;
    if (m_headFrame) {
        engine::Size size = m_headFrame->contentSize();
        home = {size.width / 2, size.height / 2};
    } else {
        home = slotPoint(m_draggedFrom) + engine::Vec2(0, kFigureRise);
    }
    float scale = m_headFrame ? headScale(sprite, m_headFrame) : 0.8f;
    sprite->runAction(
        engine::Spawn::create(engine::MoveTo::create(0.5f, home), engine::ScaleTo::create(0.5f, scale)));
}
