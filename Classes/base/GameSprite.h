// A picture that switches between colour and grey (locked talents, unlit connectors), keeping
// its mirroring.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

class GameSprite : public engine::Node {
public:
    static constexpr int kPictureTag = 10087;

    bool init(std::string_view file, bool grey);
    ENGINE_CREATE_FUNC(GameSprite)

    // Shows the grey or the coloured picture; nothing when already so.
    void setGrayscale(bool grey);
    bool isGrayscale() const { return m_gray; }
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    // The picture now shown (null when the grey one could not be made).
    engine::Sprite* picture() const;

private:
    std::string m_file;
    bool m_gray = false;
    bool m_flipX = false, m_flipY = false;
};
