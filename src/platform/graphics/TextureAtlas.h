// The atlas on the device: pictures are rasterised when first asked for, and stacked in one texture.
#pragma once

#include "engine/render/Atlas.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Typeface.h"
#include "platform/graphics/Workers.h"

#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace lapfield {

class TextureAtlas : public Atlas {
public:
    TextureAtlas();

    void Bind() const { texture_->Bind(); }
    [[nodiscard]] int Side() const { return side_; }

    /// Call it after building a draw list: it finishes the pictures that the list asked for. True when the list is void
    /// and must be built again: a picture found no room and room has been made, pictures were left out of it to be
    /// rasterised side by side, or a drawing could not be read. It gives false after a few rounds, whatever the list
    /// asks for.
    [[nodiscard]] bool MakeRoom();

    [[nodiscard]] std::optional<Rect> SpritePicture(const Sprite& sprite, float pixelsWide) override;
    [[nodiscard]] std::optional<GlyphPicture> Glyph(char32_t letter, float pixelsPerEm, float outlineEms) override;
    [[nodiscard]] Vec2 WhiteTexel() const override { return white_; }
    [[nodiscard]] float Advance(char32_t letter, char32_t next) override { return typeface_.Advance(letter, next); }
    [[nodiscard]] std::uint64_t Generation() const override { return generation_; }
    void NoteUses(std::vector<PictureUse>* uses) override { uses_ = uses; }
    void Reuse(std::span<const PictureUse> uses) override;

private:
    using SpriteKey = std::pair<std::size_t, int>;
    using GlyphKey = std::tuple<char32_t, int, int>;

    /// A sprite given a place in the atlas, which a worker is rasterising.
    struct Drawing {
        std::string svg;
        std::string name;
        SpriteKey key;
        glm::ivec2 place;
        std::optional<Bitmap> bitmap; ///< The worker's, with its padding and upside down.
    };

    /// A picture left out of the list being built, which a worker is rasterising.
    struct Aside {
        std::string svg;
        std::optional<Bitmap> bitmap; ///< As a drawing's.
        bool isDrawn;                 ///< Once the list that left it out is done.
    };
    struct Lettering {
        float outlineEms;
        std::optional<GlyphBitmap> glyph;
        bool isDrawn;
    };

    template <typename Picture>
    struct Entry {
        std::optional<Picture> picture;
        unsigned list = 0; ///< The last to ask for it.
    };

    struct KeptGlyph {
        Bitmap padded;
        Rect box;
    };

    void Reset(int side);

    /// Waits for the workers, and uploads the pictures whose places are taken. False when one came out other than its
    /// place was taken for, or pictures were left out.
    [[nodiscard]] bool FinishDrawings();
    void Unreadable(std::size_t digest, const std::string& name);

    /// Takes the lowest free place for a picture, and gives its bottom left corner.
    [[nodiscard]] std::optional<glm::ivec2> TakePlace(int width, int height);
    [[nodiscard]] std::optional<Rect> Add(const Bitmap& bitmap);
    /// A picture with its padding, upside down.
    [[nodiscard]] std::optional<Rect> Place(const Bitmap& padded);
    /// Reads back the pictures that the list being built has asked for, to be placed again after a reset rather than
    /// rasterised again.
    void KeepPicturesInUse();
    [[nodiscard]] std::optional<GlyphPicture> AddGlyph(const std::optional<GlyphBitmap>& glyph, int size);

    Typeface typeface_;
    std::unique_ptr<Texture> texture_;
    GlFramebuffer reader_;
    int side_ = 0;
    int maxSide_ = 0;
    Vec2 white_{0.0f};
    std::vector<int> columnTops_; ///< How far each column of the texture is filled.
    bool overflowed_ = false;
    int listsSinceReset_ = 0;

    /// Scales every picture. It drops below 1, for a while, when a single frame does not fit the largest texture.
    float detail_ = 1.0f;

    std::map<SpriteKey, Entry<Rect>> sprites_;
    std::map<GlyphKey, Entry<GlyphPicture>> glyphs_;
    unsigned lists_ = 0; ///< Counts the lists built, and those built again.
    /// Counts the lists that were void, after which the same question may be answered otherwise.
    std::uint64_t generation_ = 0;
    std::vector<PictureUse>* uses_ = nullptr;
    /// Until a list is final, with their padding, upside down.
    std::map<SpriteKey, Bitmap> keptSprites_;
    std::map<GlyphKey, KeptGlyph> keptGlyphs_;
    std::set<std::size_t> unreadable_;

    /// The sprites of the list being built are rasterised side by side while it goes on, into places taken for them.
    /// Once it has asked for more than a few new letters, which only their pictures give places to, its new pictures
    /// are left out, rasterised side by side too, and placed when it is built again.
    std::deque<Drawing> drawings_;
    std::map<SpriteKey, Aside> asideSprites_;
    std::map<GlyphKey, Lettering> asideGlyphs_;
    bool leavingOut_ = false;
    int lettersOfList_ = 0;
    std::mutex spareMutex_;
    std::vector<std::unique_ptr<Typeface>> spareTypefaces_; ///< Those that no worker holds.
    bool haveTwins_ = false;                                ///< A font for each worker.
    Workers workers_; ///< Last, so that its threads stop before what they write to goes.
};

} // namespace lapfield
