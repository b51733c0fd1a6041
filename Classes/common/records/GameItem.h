// Root of the item records. Screens keep mixed lists of items as RefPtr<GameItem> and tell the
// kinds apart by their dynamic type; the records themselves copy like values (a copy is a new
// object with its own reference count).
#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

class GameItem : public engine::Ref {
public:
    GameItem() = default;
    GameItem(const GameItem& other) : engine::Ref(), m_showInfo(other.m_showInfo) {}
    GameItem& operator=(const GameItem& other) {
        m_showInfo = other.m_showInfo;
        return *this;
    }
    // Moves too, so that a list of thousands of records grows without copying every text of them.
    GameItem(GameItem&& other) noexcept : engine::Ref(), m_showInfo(std::move(other.m_showInfo)) {}
    GameItem& operator=(GameItem&& other) noexcept {
        m_showInfo = std::move(other.m_showInfo);
        return *this;
    }
    // For engine::create, when a screen wants a pooled record to keep in a list.
    bool init() { return true; }

    // The cached rich-text tooltip; empty until first built, emptied whenever the record is read.
    std::string m_showInfo;
};
