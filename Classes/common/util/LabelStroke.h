// An outline around a text label: the text drawn in the outline colour twelve times around a
// circle into an off-screen picture that sits behind the label, kept as a picture of the shared
// pages once drawn.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"

// The outline is the child with this tag; outlining again replaces it.
constexpr int kLabelStrokeTag = 0x57A0;

// Outlines `label` with `width` points of `color`. The outline is drawn from the current text:
// outline again after changing it. Without a drawing context the outline is an empty node of the
// right size.
engine::RenderTexture* setLabelStroke(engine::Label* label, engine::Color3B color, float width);
// An outline 6 % of the font size wide.
engine::RenderTexture* setLabelStroke(engine::Label* label, engine::Color3B color);
