// A parsed YAML value that remembers the file and line it came from.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lapfield {

struct Data {
    enum class Kind { Null, Scalar, List, Map };

    /// Logs the error and gives nothing when the text is malformed.
    [[nodiscard]] static std::optional<Data> FromYaml(const std::string& yaml, std::string_view fileName);

    /// The member of a map, or null.
    [[nodiscard]] const Data* Find(std::string_view name) const;

    /// Logs an error that starts with this value's file and line.
    void Report(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string key;         ///< Its name in the map that holds it.
    std::string text;        ///< Of a scalar.
    std::vector<Data> items; ///< Of a list or a map, in file order.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

} // namespace lapfield
