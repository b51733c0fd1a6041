#include "base/GamePageLayer.h"

void GamePageLayer::show() {
    if (m_isShow) return;
    m_isShow = true;
    onShow();
}

void GamePageLayer::hide() {
    if (!m_isShow) return;
    m_isShow = false;
    onHide();
}
