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

/// A list that asks for more new letters than this is built again: to rasterise them side by side saves more.
constexpr int LETTERS_AT_ONCE = 8;

int WorkerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, MAX_WORKERS);
}

/// With clear padding around it, and upside down as OpenGL counts rows.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded = bitmap.Cut(-PADDING, -PADDING, bitmap.width + 2 * PADDING, bitmap.height + 2 * PADDING);
    padded.TurnUpsideDown();
    return padded;
}

/// The rasteriser rounds its size up, which would add a clear row or column.
std::optional<Bitmap> Rasterise(const std::string& svg, glm::ivec2 size) {
    const std::optional<Bitmap> bitmap = Bitmap::FromSvg(svg, size.x);
    return bitmap ? std::optional(Padded(bitmap->Cut(0, 0, size.x, std::min(size.y, bitmap->height)))) : std::nullopt;
}

/// A letter's picture includes the margin around its ink.
Rect Uv(const Rect& ink) {
    return {ink.min - Atlas::MARGIN, ink.max + Atlas::MARGIN};
}

Rect Ink(const Rect& uv) {
    return {uv.min + Atlas::MARGIN, uv.max - Atlas::MARGIN};
}

/// Gives an entry's picture, and notes the entry where uses are noted.
template <typename Entry>
auto Given(Entry& entry, std::vector<PictureUse>* uses) {
    if (uses)
        uses->push_back(&entry.list);
    return entry.picture;
}

template <typename Map, typename Picture>
std::optional<Picture> Remember(Map& map, const typename Map::key_type& key, unsigned list,
                                std::vector<PictureUse>* uses, std::optional<Picture> picture) {
    auto& entry = map[key];
    entry = {std::move(picture), list};
    return Given(entry, uses);
}

/// Takes out what a map holds under a key, if anything.
template <typename Map>
std::optional<typename Map::mapped_type> Take(Map& map, const typename Map::key_type& key) {
    auto node = map.extract(key);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

int GlyphSize(float pixelsPerEm) {
    const float wanted = std::min(pixelsPerEm * OVERSAMPLING, std::max(pixelsPerEm * 1.3f, OVERSAMPLED_UP_TO));
    const float rung =
        std::floor(std::log2(std::clamp(wanted, MIN_GLYPH_PIXELS, MAX_GLYPH_PIXELS)) * GLYPH_SIZES_PER_OCTAVE);
    return static_cast<int>(std::exp2(rung / GLYPH_SIZES_PER_OCTAVE));
}

} // namespace

TextureAtlas::TextureAtlas() : workers_(WorkerCount(), "rasteriser") {
    for (int worker = 0; worker < workers_.Count(); ++worker) {
        if (std::unique_ptr<Typeface> twin = typeface_.Twin())
            spareTypefaces_.push_back(std::move(twin));
    }
    haveTwins_ = std::ssize(spareTypefaces_) == workers_.Count();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
    maxSide_ = std::min(maxSide_, LARGEST_SIDE);
    Reset(std::min(FIRST_SIDE, maxSide_));
}

bool TextureAtlas::MakeRoom() {
    const bool asPlaced = FinishDrawings();
    const bool mayGrow = side_ < maxSide_ && listsSinceReset_ < SHORT_LIFE;
    const bool mayRegainDetail = detail_ < 1.0f && listsSinceReset_ == SHORT_LIFE;
    bool again = true;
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
        keptSprites_.clear();
        keptGlyphs_.clear();
        asideSprites_.clear();
        asideGlyphs_.clear();
        again = false;
    }
    ++lists_;
    if (again)
        ++generation_;
    return again;
}

std::optional<Rect> TextureAtlas::SpritePicture(const Sprite& sprite, float pixelsWide) {
    if (!(pixelsWide > 0.0f))
        return std::nullopt;
    const float widest =
        sprite.isSoft ? sprite.size.x : MAX_SPRITE_PIXELS * std::min(sprite.size.x / sprite.size.y, 1.0f);
    const int width = std::max(static_cast<int>(std::lround(std::min(pixelsWide, widest) * detail_)), 1);
    const SpriteKey key{sprite.digest, width};
    if (const auto found = sprites_.find(key); found != sprites_.end()) {
        found->second.list = lists_;
        return Given(found->second, uses_);
    }
    if (const std::optional<Bitmap> kept = Take(keptSprites_, key))
        return Remember(sprites_, key, lists_, uses_, Place(*kept));
    if (overflowed_)
        return Remember(sprites_, key, lists_, uses_, std::optional<Rect>());

    const auto height = static_cast<int>(std::lround(static_cast<float>(width) * sprite.size.y / sprite.size.x));
    const glm::ivec2 size(width, std::max(height, 1));
    if (const auto aside = asideSprites_.find(key); aside != asideSprites_.end()) {
        if (!aside->second.isDrawn)
            return std::nullopt;
        const std::optional<Bitmap> bitmap = std::move(aside->second.bitmap);
        asideSprites_.erase(aside);
        if (!bitmap)
            Unreadable(sprite.digest, sprite.name);
        return Remember(sprites_, key, lists_, uses_, bitmap ? Place(*bitmap) : std::nullopt);
    }
    if (leavingOut_) {
        const auto [aside, isNew] = asideSprites_.try_emplace(key, Aside{sprite.svg, std::nullopt, false});
        // The worker writes only to its own entry, which others coming and going leave where it is.
        if (isNew)
            workers_.Run([&entry = aside->second, size] { entry.bitmap = Rasterise(entry.svg, size); });
        return std::nullopt;
    }

    // The picture's place is taken now, for the height that the proportions give, and made to fit it once drawn.
    const std::optional<glm::ivec2> place = TakePlace(size.x + 2 * PADDING, size.y + 2 * PADDING);
    if (!place) {
        overflowed_ = true;
        return Remember(sprites_, key, lists_, uses_, std::optional<Rect>());
    }
    Drawing& drawing = drawings_.emplace_back(Drawing{sprite.svg, sprite.name, key, *place, std::nullopt});
    workers_.Run([&drawing, size] { drawing.bitmap = Rasterise(drawing.svg, size); });
    const Vec2 corner(*place + PADDING);
    return Remember(sprites_, key, lists_, uses_, std::optional(Rect{corner, corner + Vec2(size)}));
}

std::optional<GlyphPicture> TextureAtlas::Glyph(char32_t letter, float pixelsPerEm, float outlineEms) {
    if (!(pixelsPerEm > 0.0f && outlineEms >= 0.0f))
        return std::nullopt;
    const int size = GlyphSize(pixelsPerEm * detail_);
    const float outline = std::round(std::min(outlineEms, MAX_OUTLINE_EMS) * OUTLINE_STEPS_PER_EM);
    const GlyphKey key{letter, size, static_cast<int>(outline)};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        found->second.list = lists_;
        return Given(found->second, uses_);
    }
    if (const std::optional<KeptGlyph> kept = Take(keptGlyphs_, key)) {
        const std::optional<Rect> ink = Place(kept->padded);
        return Remember(glyphs_, key, lists_, uses_,
                        ink ? std::optional(GlyphPicture{Uv(*ink), kept->box}) : std::nullopt);
    }
    if (overflowed_)
        return Remember(glyphs_, key, lists_, uses_, std::optional<GlyphPicture>());

    if (const auto aside = asideGlyphs_.find(key); aside != asideGlyphs_.end()) {
        if (!aside->second.isDrawn)
            return std::nullopt;
        const std::optional<GlyphBitmap> glyph = std::move(aside->second.glyph);
        asideGlyphs_.erase(aside);
        return Remember(glyphs_, key, lists_, uses_, AddGlyph(glyph, size));
    }
    // Beyond the first few, the list's new pictures are left out of it, to be placed in the order it asks for them
    // when it is built again.
    leavingOut_ = leavingOut_ || (++lettersOfList_ > LETTERS_AT_ONCE && haveTwins_);
    if (!leavingOut_)
        return Remember(glyphs_, key, lists_, uses_,
                        AddGlyph(typeface_.Rasterise(letter, size, outline / OUTLINE_STEPS_PER_EM), size));
    const auto [aside, isNew] =
        asideGlyphs_.try_emplace(key, Lettering{outline / OUTLINE_STEPS_PER_EM, std::nullopt, false});
    if (isNew) {
        workers_.Run([this, &entry = aside->second, letter, size] {
            std::unique_ptr<Typeface> typeface;
            {
                const std::scoped_lock lock(spareMutex_);
                typeface = std::move(spareTypefaces_.back());
                spareTypefaces_.pop_back();
            }
            entry.glyph = typeface->Rasterise(letter, size, entry.outlineEms);
            const std::scoped_lock lock(spareMutex_);
            spareTypefaces_.push_back(std::move(typeface));
        });
    }
    return std::nullopt;
}

void TextureAtlas::Reuse(std::span<const PictureUse> uses) {
    for (const PictureUse use : uses)
        *static_cast<unsigned*>(use) = lists_;
}

void TextureAtlas::Reset(int side) {
    if (texture_)
        KeepPicturesInUse();
    if (std::exchange(side_, side) != side) {
        texture_.reset();
        texture_ = std::make_unique<Texture>(side, side);
    }
    columnTops_.assign(side / COLUMN_WIDTH, 0);
    sprites_.clear();
    glyphs_.clear();
    overflowed_ = false;
    listsSinceReset_ = 0;

    Bitmap white(4, 4);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    white_ = Add(white).value_or(Rect()).Centre();
}

bool TextureAtlas::FinishDrawings() {
    workers_.Wait();
    bool asPlaced = !leavingOut_;
    leavingOut_ = false;
    lettersOfList_ = 0;
    Bind();
    for (const Drawing& drawing : drawings_) {
        std::optional<Rect>& entry = sprites_.at(drawing.key).picture;
        if (!drawing.bitmap) {
            Unreadable(drawing.key.first, drawing.name);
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
    for (auto& [key, aside] : asideSprites_)
        aside.isDrawn = true;
    for (auto& [key, aside] : asideGlyphs_)
        aside.isDrawn = true;
    return asPlaced;
}

void TextureAtlas::Unreadable(std::size_t digest, const std::string& name) {
    if (unreadable_.insert(digest).second)
        Log::Error("The sprite \"{}\" cannot be drawn", name);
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
    return Place(Padded(bitmap));
}

std::optional<Rect> TextureAtlas::Place(const Bitmap& padded) {
    // The padding is uploaded with the picture, so the texture never needs clearing.
    const std::optional<glm::ivec2> place = TakePlace(padded.width, padded.height);
    if (!place) {
        overflowed_ = true;
        return std::nullopt;
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    const Vec2 corner(*place + PADDING);
    return Rect{corner, corner + Vec2(padded.width, padded.height) - 2.0f * static_cast<float>(PADDING)};
}

void TextureAtlas::KeepPicturesInUse() {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader_.Get());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Name(), 0);
    // With its padding, as it was uploaded.
    const auto read = [](const Rect& picture) {
        const glm::ivec2 from = glm::ivec2(picture.min) - PADDING;
        Bitmap padded(static_cast<int>(picture.Size().x) + 2 * PADDING,
                      static_cast<int>(picture.Size().y) + 2 * PADDING);
        glReadPixels(from.x, from.y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE, padded.pixels.data());
        return padded;
    };
    for (const auto& [key, entry] : sprites_) {
        if (entry.list == lists_ && entry.picture)
            keptSprites_.try_emplace(key, read(*entry.picture));
    }
    for (const auto& [key, entry] : glyphs_) {
        if (entry.list == lists_ && entry.picture)
            keptGlyphs_.try_emplace(key, KeptGlyph{read(Ink(entry.picture->uv)), entry.picture->box});
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

std::optional<GlyphPicture> TextureAtlas::AddGlyph(const std::optional<GlyphBitmap>& glyph, int size) {
    const std::optional<Rect> ink = glyph ? Add(glyph->bitmap) : std::nullopt;
    if (!ink)
        return std::nullopt;
    const Rect uv = Uv(*ink);
    const Vec2 corner = Vec2(glyph->left, glyph->top - glyph->bitmap.height) - MARGIN;
    const auto em = static_cast<float>(size);
    return GlyphPicture{uv, {corner / em, (corner + uv.Size()) / em}};
}

} // namespace lapfield
