// One collection car. Each of its levels adds a tenth to the earnings of the cars that wear it.
#pragma once

#include <string>

namespace lapfield {

class SkinInfo {
public:
    explicit SkinInfo(int skinIndex);

    /// Stored, and announced as NewSkinChange.
    void AddLevel();

    [[nodiscard]] int SkinIndex() const { return skinIndex_; }
    [[nodiscard]] int Level() const { return level_; }
    [[nodiscard]] bool IsUnlock() const { return level_ > 0; }

    /// The extra share of a lap's gold.
    [[nodiscard]] float GetFactor() const;

    /// That share in whole percent, as in "30".
    [[nodiscard]] std::string GetFactorToString() const;

    /// The two lines of its label in the showroom.
    [[nodiscard]] std::string GetFactorDes() const;
    [[nodiscard]] std::string GetLevelDes() const;

private:
    [[nodiscard]] std::string GetSaveKey() const;

    int skinIndex_;
    int level_;
};

} // namespace lapfield
