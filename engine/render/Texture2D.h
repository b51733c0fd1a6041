// A picture on the GPU. Its size is known at once; its pixels are produced and uploaded on the
// first draw, so that tests without a GL context never decode or draw anything.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/resources/Image.h"
#include "engine/text/TextAtlas.h"

namespace engine {

class Texture2D : public Ref {
public:
    using Loader = std::function<std::optional<Image>()>;

    ~Texture2D() override;
    // From decoded pixels.
    bool init(Image image);
    // Of a known size, with pixels produced on demand (a missing result uploads a neutral tile).
    bool init(int width, int height, Loader loader);
    ENGINE_CREATE_FUNC(Texture2D)

    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    Size contentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    // Repeat wrapping, for tiled backgrounds (a texture rect larger than the texture repeats it).
    void setRepeat(bool repeat);
    bool repeats() const { return m_repeat; }
    void setLinearFilter(bool linear);
    bool linearFilter() const { return m_linear; }

    // Lets the picture be drawn from a place in the shared pages of the atlas (TextAtlas.h), so
    // that it batches with texts and other pictures. The caches share what they hold.
    void setShared(bool shared);
    // Its place in the shared pages, taken on the first call; null while it draws from itself: not
    // shared, more than kLargestShared pixels a side, repeating or unfiltered (the pages filter
    // and clamp at each picture's edge), or another texture's target.
    const TextAtlas::Slot* sharedPlace() const { return m_place ? m_place.get() : takeSharedPlace(); }
    // Pictures bigger than this, backgrounds and whole sheets, keep textures of their own: they
    // would fill pages that small pictures and texts share.
    static constexpr int kLargestShared = 512;

    // The GL name, uploading on first use (again after the context changed); 0 without a context.
    uint32_t glName() const;
    // The decoded pixels, producing them if needed; null for a render target's texture.
    const Image* pixels() const;
    // A change to a rectangle of the pixels, made on demand: before the texture is next used on
    // the GPU, `fill` writes the rectangle into the pixels, and only the rectangle is uploaded.
    // Shared pages (the texts' atlas) fill their parts so, one picture at a time.
    // A patch is known by the number returned, to withdraw it while it waits.
    using Patch = std::function<void(Image& pixels)>;
    uint64_t addPatch(Rect pixels, Patch fill);
    void cancelPatch(uint64_t id);
    bool hasPatches() const { return !m_patches.empty(); }

    // Drops the uploaded copy; the next draw uploads again.
    void forgetGl() const { m_gl = 0; }
    // For render targets: a GL texture that something else draws into; it cannot be uploaded again,
    // so after a change of context the texture is blank until its owner adopts a new one.
    void adoptGlName(uint32_t name);

private:
    const TextAtlas::Slot* takeSharedPlace() const;

    int m_width = 0, m_height = 0;
    mutable bool m_shared = false;
    bool m_repeat = false;
    bool m_linear = true;
    mutable Loader m_loader;
    mutable std::optional<Image> m_image;
    struct PendingPatch {
        uint64_t id;
        Rect area;
        Patch fill;
    };
    uint64_t m_lastPatch = 0;
    // Applies the pending patches to the pixels, and to the uploaded copy when there is one.
    void applyPatches() const;
    mutable std::vector<PendingPatch> m_patches;
    mutable uint32_t m_gl = 0;
    mutable uint32_t m_generation = 0;  // of the context that m_gl belongs to
    bool m_adopted = false;
    // Last, so that it is given back (and its pending patch, which reads these pixels, withdrawn)
    // before anything else of the texture goes.
    mutable std::shared_ptr<TextAtlas::Slot> m_place;
};

}  // namespace engine
