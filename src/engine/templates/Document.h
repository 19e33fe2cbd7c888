// A YAML file of named entries, such as curves or models, that other assets refer to.
#pragma once

#include "engine/templates/Data.h"

namespace lapfield {

class Assets;

struct Document {
    [[nodiscard]] static std::unique_ptr<Document> Load(Assets& assets, std::string_view path);

    /// The file that a reference names: "Folder/File", "Folder/File#entry", or its own file for a bare "entry".
    /// Reports one that is missing and gives null.
    [[nodiscard]] static const Data* FileOf(const Data& reference);

    /// The entry that a reference names, or the whole file when it names none. Reports what is missing and gives null.
    [[nodiscard]] static const Data* EntryOf(const Data& reference);

    Data root;
};

} // namespace lapfield
