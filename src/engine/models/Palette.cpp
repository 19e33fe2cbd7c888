/*
 * Looks up the names that a model uses for colours and values. Set stores resolved copies of its
 * entries, while Offer keeps pointers to the palettes of files, which must stay in memory as long
 * as the scope. ReadColor and Substitute both go through Find, which tries everything set, from
 * the inner scope outwards, before anything offered.
 */
#include "engine/models/Palette.h"

#include "engine/core/Strings.h"
#include "engine/templates/Document.h"
#include "engine/templates/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace lapfield {
namespace {

/// Applies "*factor", then "+term" or "-term", to a number.
std::optional<float> Calculate(std::string_view number, std::string_view operations) {
    // The search skips the minus of a negative factor. For 3 and "*-2+1" it stops at the plus,
    // which gives 3 * -2 + 1 = -5.
    const std::size_t sign =
        std::min(operations.find_first_of("+-", operations.starts_with("*-") ? 2 : 0), operations.size());
    std::string_view term = operations.substr(sign);
    if (term.starts_with('+'))
        term.remove_prefix(1);
    const auto value = ParseNumber<float>(number);
    // Without a factor the operations begin with the sign, and 1 stands in.
    const auto factor = ParseNumber<float>(sign > 0 ? operations.substr(1, sign - 1) : "1");
    const auto addend = ParseNumber<float>(term.empty() ? "0" : term);
    return value && factor && addend ? std::optional(*value * *factor + *addend) : std::nullopt;
}

} // namespace

void Palette::Load(Fields& fields) {
    // This is a pointer and no copy, so the source must outlive the component.
    entries_ = &fields.Source();
    for (const Data& entry : entries_->items)
        fields.Take(entry.key);
}

void PaletteScope::Set(const Data& entries) {
    if (entries.kind != Data::Kind::Map) {
        entries.Report("expected a map");
        return;
    }
    // The included palette is offered first, so that the entries below can use its names.
    if (const Data* include = entries.Find("include")) {
        if (const Data* file = Document::FileOf(*include))
            Offer(*file);
    }
    // The entries are resolved against what was in force before, so they do not see each other.
    std::vector<Data> resolved = entries.items;
    for (Data& entry : resolved) {
        Substitute(entry);
        // An entry that names a colour takes over its value at once: with `red` as FF0000, `roof:
        // red` is stored as FF0000. Other words stay as they are.
        if (const Data* named = Find(entry.text); named && Color::FromHex(named->text))
            entry.text = named->text;
    }
    // New entries go in front, where FindSet meets them before older ones of the same name.
    set_.insert(set_.begin(), resolved.begin(), resolved.end());
}

void PaletteScope::Offer(const Data& file) {
    const Data* palette = file.Find("palette");
    // A palette is listed before its include is followed, so files that include each other do not
    // go round for ever.
    if (!palette || std::ranges::find(offered_, palette) != offered_.end())
        return;
    offered_.push_back(palette);
    if (const Data* include = palette->Find("include")) {
        if (const Data* included = Document::FileOf(*include))
            Offer(*included);
    }
}

bool PaletteScope::ReadColor(const Data& data, Color& out) const {
    const Data* named = Find(data.text);
    const std::optional<Color> color = Color::FromHex(named ? named->text : data.text);
    if (color)
        out = *color;
    else
        data.Report(fmt::format("\"{}\" is no colour", data.text));
    return color.has_value();
}

void PaletteScope::Substitute(Data& value) const {
    for (Data& item : value.items)
        Substitute(item);
    if (!value.text.starts_with('$'))
        return;
    const std::string expression = value.text.substr(1);
    // A name ends at the first operator and so cannot contain one. With `size` at 3, "$size*2+1"
    // becomes 7.
    const std::size_t nameEnd = std::min(expression.find_first_of("*+-"), expression.size());
    const Data* named = Find(expression.substr(0, nameEnd));
    if (!named) {
        value.Report(fmt::format("the palette has no \"{}\"", expression.substr(0, nameEnd)));
    } else if (nameEnd == expression.size()) {
        // The named value replaces this one whole, with any items it has, but the field must keep
        // its own key.
        std::string key = std::move(value.key);
        value = *named;
        value.key = std::move(key);
    } else if (const std::optional<float> result = Calculate(named->text, expression.substr(nameEnd))) {
        value.text = fmt::format("{}", *result);
    }
}

bool PaletteScope::NeedsSubstitution(const Data& value) {
    return value.text.starts_with('$') || std::ranges::any_of(value.items, NeedsSubstitution);
}

const Data* PaletteScope::Find(std::string_view name) const {
    const Data* set = FindSet(name);
    return set ? set : FindOffered(name);
}

const Data* PaletteScope::FindSet(std::string_view name) const {
    if (const auto found = std::ranges::find(set_, name, &Data::key); found != set_.end())
        return &*found;
    return outer_ ? outer_->FindSet(name) : nullptr;
}

const Data* PaletteScope::FindOffered(std::string_view name) const {
    // What an outer scope offers comes first, so a file's own palette only fills in names that are
    // still missing.
    const Data* found = outer_ ? outer_->FindOffered(name) : nullptr;
    for (const Data* palette : offered_)
        found = found ? found : palette->Find(name);
    return found;
}

} // namespace lapfield
