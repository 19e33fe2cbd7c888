// A fresh folder that is deleted with everything in it.
#pragma once

#include <string>
#include <string_view>

namespace lapfield {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }

    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view content) const;

    /// Empty for a file that is missing.
    [[nodiscard]] std::string Read(std::string_view file) const;

private:
    std::string path_;
};

} // namespace lapfield
