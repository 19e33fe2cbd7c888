// The game's files, addressed by their path under the asset folder, and the resources made from them.
#pragma once

#include "engine/core/Strings.h"
#include "engine/templates/Data.h"

#include <map>
#include <memory>
#include <typeindex>

namespace lapfield {

class Assets {
public:
    /// A file is looked for in each folder in turn.
    explicit Assets(std::vector<std::string> folders) : folders_(std::move(folders)) {}

    /// The full path of a file such as "Sound/Click.wav", if it exists.
    [[nodiscard]] std::optional<std::string> Locate(std::string_view file) const;
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view file) const;

    /// Nothing for a missing file, which is the caller's to report. A malformed one is logged here.
    [[nodiscard]] std::optional<Data> ReadYaml(std::string_view file) const;

    /// The resource at a path without extension, made once by `T::Load(assets, path)` and kept for the whole run.
    /// Null when it is missing or broken; the next request then tries again.
    template <class T>
    [[nodiscard]] T* Get(std::string_view path) {
        auto& loaded = loaded_[typeid(T)];
        if (const auto found = loaded.find(path); found != loaded.end())
            return static_cast<T*>(found->second.get());
        std::shared_ptr<T> resource = T::Load(*this, path);
        if (resource)
            loaded.emplace(path, resource);
        return resource.get();
    }

private:
    std::vector<std::string> folders_;
    std::map<std::type_index, StringMap<std::shared_ptr<void>>> loaded_;
};

} // namespace lapfield
