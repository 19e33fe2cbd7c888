/*
 * Loads YAML files of named entries and follows references to them. AddressOf splits a reference
 * into file and entry, FileOf gets the file through the assets, and EntryOf looks up the entry
 * within it.
 */
#include "engine/templates/Document.h"

#include "engine/Assets.h"
#include "engine/Engine.h"

#include <fmt/core.h>

namespace lapfield {
namespace {

constexpr std::string_view EXTENSION = ".yaml";

// Both parts are views into the reference's own strings, so the reference must outlive them.
struct Address {
    std::string_view file;
    std::string_view entry;
};

// "Curves/Ease#out" gives the file "Curves/Ease" and the entry "out". A bare "out" inside
// "Curves/Ease.yaml" gives the same, once the extension is cut off.
Address AddressOf(const Data& reference) {
    const std::string_view text = reference.text;
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos)
        return {text.substr(0, hash), text.substr(hash + 1)};
    if (text.find('/') != std::string_view::npos || !reference.file)
        return {text, ""};
    const std::string_view ownFile = *reference.file;
    return {ownFile.substr(0, ownFile.rfind(EXTENSION)), text};
}

} // namespace

std::unique_ptr<Document> Document::Load(Assets& assets, std::string_view path) {
    std::optional<Data> root = assets.ReadYaml(fmt::format("{}{}", path, EXTENSION));
    return root ? std::make_unique<Document>(Document{std::move(*root)}) : nullptr;
}

const Data* Document::FileOf(const Data& reference) {
    const std::string_view file = AddressOf(reference).file;
    const Document* document = Engine::Get().GetAssets().Get<Document>(file);
    if (!document)
        reference.Report(fmt::format("cannot read \"{}\"", file));
    return document ? &document->root : nullptr;
}

const Data* Document::EntryOf(const Data& reference) {
    const Data* root = FileOf(reference);
    const Address address = AddressOf(reference);
    // A missing file has already been reported by FileOf, so null is passed on silently.
    if (!root || address.entry.empty())
        return root;
    const Data* entry = root->Find(address.entry);
    if (!entry)
        reference.Report(fmt::format(R"(there is no "{}" in "{}")", address.entry, address.file));
    return entry;
}

} // namespace lapfield
