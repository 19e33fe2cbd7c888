#include "platform/graphics/TextureAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <span>
#include <thread>
#include <utility>

namespace lapfield {
namespace {

/// Holds the pictures of the HUD and a dozen windows at the size of a phone. Each texel is four bytes of memory.
constexpr int FIRST_SIDE = 2560;
constexpr int LARGEST_SIDE = 4096;

/// An atlas that fills up again within this many frames is too small, and not just littered with old pictures.
constexpr int SHORT_LIFE = 600;
constexpr float MIN_DETAIL = 0.125f;

/// The margin, and one more texel for the filter to reach into.
constexpr int PADDING = static_cast<int>(Atlas::MARGIN) + 1;
constexpr int COLUMN_WIDTH = 8;
constexpr float MAX_SPRITE_PIXELS = 1536.0f;

/// Small letters are rasterised at up to twice their size, so that they stay sharp and evenly spaced wherever they fall
/// between pixels. The sizes form a ladder, which lets labels that shrank differently share their letters.
constexpr float OVERSAMPLING = 2.0f;
constexpr float OVERSAMPLED_UP_TO = 112.0f;
constexpr float GLYPH_SIZES_PER_OCTAVE = 4.0f;
constexpr float MIN_GLYPH_PIXELS = 16.0f;
constexpr float MAX_GLYPH_PIXELS = 384.0f;
constexpr float OUTLINE_STEPS_PER_EM = 100.0f;
constexpr float MAX_OUTLINE_EMS = 0.5f;

/// A window brings a few dozen sprites, one or two of which take most of the time.
constexpr int MAX_WORKERS = 6;

int WorkerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, MAX_WORKERS);
}

/// What a map of pictures holds under a key, if anything.
template <typename Map>
const typename Map::mapped_type::value_type* Held(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found != map.end() && found->second ? &*found->second : nullptr;
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

int GlyphSize(float pixelsPerEm) {
    const float wanted = std::min(pixelsPerEm * OVERSAMPLING, std::max(pixelsPerEm * 1.3f, OVERSAMPLED_UP_TO));
    const float rung =
        std::floor(std::log2(std::clamp(wanted, MIN_GLYPH_PIXELS, MAX_GLYPH_PIXELS)) * GLYPH_SIZES_PER_OCTAVE);
    return static_cast<int>(std::exp2(rung / GLYPH_SIZES_PER_OCTAVE));
}

} // namespace

TextureAtlas::TextureAtlas() : workers_(WorkerCount()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
    maxSide_ = std::min(maxSide_, LARGEST_SIDE);
    Reset(std::min(FIRST_SIDE, maxSide_));
}

bool TextureAtlas::MakeRoom() {
    const bool asPlaced = FinishDrawings();
    const bool mayGrow = side_ < maxSide_ && listsSinceReset_ < SHORT_LIFE;
    const bool mayRegainDetail = detail_ < 1.0f && listsSinceReset_ == SHORT_LIFE;
    if (overflowed_ && mayGrow) {
        Reset(maxSide_);
    } else if ((overflowed_ && listsSinceReset_ > 0) || mayRegainDetail) {
        detail_ = 1.0f;
        Reset(side_);
    } else if (overflowed_ && detail_ > MIN_DETAIL) {
        detail_ *= 0.5f;
        Reset(side_);
    } else if (asPlaced) {
        listsSinceReset_ = std::min(listsSinceReset_ + 1, SHORT_LIFE);
        kept_.reset();
        return false;
    }
    return true;
}

std::optional<Rect> TextureAtlas::SpritePicture(const Sprite& sprite, float pixelsWide) {
    if (!(pixelsWide > 0.0f))
        return std::nullopt;
    const float widest =
        sprite.isSoft ? sprite.size.x : MAX_SPRITE_PIXELS * std::min(sprite.size.x / sprite.size.y, 1.0f);
    const int width = std::max(static_cast<int>(std::lround(std::min(pixelsWide, widest) * detail_)), 1);
    const auto [entry, isNew] = sprites_.try_emplace({sprite.digest, width});
    if (!isNew)
        return entry->second;
    if (const Rect* kept = kept_ ? Held(kept_->sprites, entry->first) : nullptr) {
        const std::optional<Vec2> offset = CopyKept(*kept);
        entry->second = offset ? std::optional(Moved(*kept, *offset)) : std::nullopt;
    } else {
        entry->second = AddSprite(sprite, width);
    }
    return entry->second;
}

std::optional<GlyphPicture> TextureAtlas::Glyph(char32_t letter, float pixelsPerEm, float outlineEms) {
    if (!(pixelsPerEm > 0.0f && outlineEms >= 0.0f))
        return std::nullopt;
    const int size = GlyphSize(pixelsPerEm * detail_);
    const float outline = std::round(std::min(outlineEms, MAX_OUTLINE_EMS) * OUTLINE_STEPS_PER_EM);
    const auto [entry, isNew] = glyphs_.try_emplace({letter, size, static_cast<int>(outline)});
    if (!isNew)
        return entry->second;
    if (const GlyphPicture* kept = kept_ ? Held(kept_->glyphs, entry->first) : nullptr) {
        const std::optional<Vec2> offset = CopyKept({kept->uv.min + MARGIN, kept->uv.max - MARGIN});
        entry->second = offset ? std::optional(GlyphPicture{Moved(kept->uv, *offset), kept->box}) : std::nullopt;
    } else {
        entry->second = AddGlyph(letter, size, outline / OUTLINE_STEPS_PER_EM);
    }
    return entry->second;
}

void TextureAtlas::Reset(int side) {
    if (texture_) {
        kept_.emplace();
        kept_->texture = std::move(texture_);
        kept_->sprites = std::move(sprites_);
        kept_->glyphs = std::move(glyphs_);
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_->reader.Get());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept_->texture->Name(), 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    }
    side_ = side;
    texture_ = std::make_unique<Texture>(side, side);
    columnTops_.assign(side / COLUMN_WIDTH, 0);
    sprites_.clear();
    glyphs_.clear();
    overflowed_ = false;
    listsSinceReset_ = 0;

    Bitmap white(4, 4);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    white_ = Add(white).value_or(Rect()).Centre();
}

std::optional<glm::ivec2> TextureAtlas::TakePlace(int width, int height) {
    const int columns = (width + COLUMN_WIDTH - 1) / COLUMN_WIDTH;
    std::optional<glm::ivec2> best;
    for (int first = 0; first + columns <= std::ssize(columnTops_); ++first) {
        const int bottom = std::ranges::max(std::span(columnTops_).subspan(first, columns));
        if (bottom + height <= side_ && (!best || bottom < best->y))
            best = {first * COLUMN_WIDTH, bottom};
    }
    if (best)
        std::fill_n(columnTops_.begin() + best->x / COLUMN_WIDTH, columns, best->y + height);
    return best;
}

std::optional<Rect> TextureAtlas::Add(const Bitmap& bitmap) {
    // The padding is uploaded with the picture, so the texture never needs clearing.
    Bitmap padded = bitmap.Cut(-PADDING, -PADDING, bitmap.width + 2 * PADDING, bitmap.height + 2 * PADDING);
    const std::optional<glm::ivec2> place = TakePlace(padded.width, padded.height);
    if (!place) {
        overflowed_ = true;
        return std::nullopt;
    }
    padded.TurnUpsideDown();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    const Vec2 corner(*place + PADDING);
    return Rect{corner, corner + Vec2(bitmap.width, bitmap.height)};
}

bool TextureAtlas::FinishDrawings() {
    workers_.Wait();
    bool asPlaced = true;
    Bind();
    for (const Drawing& drawing : drawings_) {
        std::optional<Rect>& entry = sprites_.at(drawing.key);
        if (!drawing.bitmap) {
            if (unreadable_.insert(drawing.key.first).second)
                Log::Error("The sprite \"{}\" cannot be drawn", drawing.name);
            entry.reset();
            asPlaced = false;
            continue;
        }
        const Bitmap& padded = *drawing.bitmap;
        glTexSubImage2D(GL_TEXTURE_2D, 0, drawing.place.x, drawing.place.y, padded.width, padded.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, padded.pixels.data());
        const auto height = static_cast<float>(padded.height - 2 * PADDING);
        if (entry->Size().y != height) {
            entry->max.y = entry->min.y + height;
            asPlaced = false;
        }
    }
    drawings_.clear();
    return asPlaced;
}

std::optional<Vec2> TextureAtlas::CopyKept(const Rect& picture) {
    const glm::ivec2 from = glm::ivec2(picture.min) - PADDING;
    const glm::ivec2 size = glm::ivec2(picture.Size()) + 2 * PADDING;
    const std::optional<glm::ivec2> place = TakePlace(size.x, size.y);
    if (!place) {
        overflowed_ = true;
        return std::nullopt;
    }
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_->reader.Get());
    Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, from.x, from.y, size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return Vec2(*place - from);
}

std::optional<Rect> TextureAtlas::AddSprite(const Sprite& sprite, int width) {
    if (overflowed_)
        return std::nullopt;
    // The rasteriser rounds its size up, which would add a clear row or column. The place is taken for the height
    // that the proportions give, and the picture made to fit it once drawn.
    const auto height = static_cast<int>(std::lround(static_cast<float>(width) * sprite.size.y / sprite.size.x));
    const glm::ivec2 size(width, std::max(height, 1));
    const std::optional<glm::ivec2> place = TakePlace(size.x + 2 * PADDING, size.y + 2 * PADDING);
    if (!place) {
        overflowed_ = true;
        return std::nullopt;
    }
    Drawing& drawing = drawings_.emplace_back(Drawing{sprite.svg, sprite.name, {sprite.digest, width}, *place, {}});
    workers_.Run([&drawing, size] {
        const std::optional<Bitmap> bitmap = Bitmap::FromSvg(drawing.svg, size.x);
        if (!bitmap)
            return;
        const Bitmap cut = bitmap->Cut(0, 0, size.x, std::min(size.y, bitmap->height));
        drawing.bitmap = cut.Cut(-PADDING, -PADDING, cut.width + 2 * PADDING, cut.height + 2 * PADDING);
        drawing.bitmap->TurnUpsideDown();
    });
    const Vec2 corner(*place + PADDING);
    return Rect{corner, corner + Vec2(size)};
}

std::optional<GlyphPicture> TextureAtlas::AddGlyph(char32_t letter, int size, float outlineEms) {
    const std::optional<GlyphBitmap> glyph = overflowed_ ? std::nullopt : typeface_.Rasterise(letter, size, outlineEms);
    const std::optional<Rect> ink = glyph ? Add(glyph->bitmap) : std::nullopt;
    if (!ink)
        return std::nullopt;
    const Rect uv{ink->min - MARGIN, ink->max + MARGIN};
    const Vec2 corner = Vec2(glyph->left, glyph->top - glyph->bitmap.height) - MARGIN;
    const auto em = static_cast<float>(size);
    return GlyphPicture{uv, {corner / em, (corner + uv.Size()) / em}};
}

} // namespace lapfield
