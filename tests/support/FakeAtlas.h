// An atlas without pixels, in which every letter is half an em wide. It counts the pictures it is asked for.
#pragma once

#include "engine/render/Atlas.h"

namespace lapfield {

class FakeAtlas : public Atlas {
public:
    std::optional<Rect> SpritePicture(const Sprite& /*sprite*/, float pixelsWide) override {
        Note();
        return Rect{Vec2(0.0f), Vec2(pixelsWide)};
    }
    std::optional<GlyphPicture> Glyph(char32_t /*letter*/, float pixelsPerEm, float /*outlineEms*/) override {
        Note();
        return GlyphPicture{{Vec2(0.0f), Vec2(pixelsPerEm)}, {Vec2(0.0f), Vec2(0.5f)}};
    }
    [[nodiscard]] Vec2 WhiteTexel() const override { return Vec2(0.0f); }
    float Advance(char32_t /*letter*/, char32_t /*next*/) override { return 0.5f; }
    [[nodiscard]] std::uint64_t Generation() const override { return generation; }
    void NoteUses(std::vector<PictureUse>* uses) override { uses_ = uses; }
    void Reuse(std::span<const PictureUse> uses) override { reused += static_cast<int>(uses.size()); }

    std::uint64_t generation = 0;
    int asked = 0;  ///< Pictures asked for.
    int reused = 0; ///< Pictures shown again without being asked for.

private:
    void Note() {
        ++asked;
        if (uses_)
            uses_->push_back(this);
    }

    std::vector<PictureUse>* uses_ = nullptr;
};

} // namespace lapfield
