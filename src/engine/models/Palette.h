// The named colours and values that a model's parts may use in place of their own.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/templates/Data.h"

namespace lapfield {

/// Gives its fields as a palette to every model on its object and below.
class Palette : public Component {
public:
    [[nodiscard]] const Data* Entries() const { return entries_; }

protected:
    void Load(Fields& fields) override;

private:
    const Data* entries_ = nullptr;
};

/// The names in force at one place of a model. What a user of the model sets wins over what its file offers.
class PaletteScope {
public:
    /// `outer` must outlive this scope.
    explicit PaletteScope(const PaletteScope* outer = nullptr) : outer_(outer) {}

    /// Sets the entries of a map. Its key `include` names a file whose palette is offered as well.
    void Set(const Data& entries);

    /// Offers the palette of a model file, for the names that nobody has set or offered before.
    void Offer(const Data& file);

    /// Reads a name of the palette, RRGGBB or RRGGBBAA.
    bool ReadColor(const Data& data, Color& out) const;

    /// Replaces each "$name" in the value, which may go on with "*factor" and "+term" or "-term".
    void Substitute(Data& value) const;
    [[nodiscard]] static bool NeedsSubstitution(const Data& value);

private:
    [[nodiscard]] const Data* Find(std::string_view name) const;
    [[nodiscard]] const Data* FindSet(std::string_view name) const;
    [[nodiscard]] const Data* FindOffered(std::string_view name) const;

    const PaletteScope* outer_;
    std::vector<Data> set_;
    std::vector<const Data*> offered_;
};

} // namespace lapfield
