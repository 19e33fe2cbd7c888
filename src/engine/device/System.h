// The operating system's small services.
#pragma once

#include <string>

namespace lapfield {

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Korean, Other };
enum class HapticType { LightImpact, MediumImpact };

class System {
public:
    virtual ~System() = default;

    [[nodiscard]] virtual SystemLanguage Language() const = 0;
    virtual void Vibrate(HapticType type) = 0;
    virtual void KeepScreenAwake() = 0;

    /// Shows a page in the browser or the store.
    virtual void OpenUrl(const std::string& url) = 0;

    /// False where the system has no rating dialog of its own.
    [[nodiscard]] virtual bool ShowRatingDialog() = 0;
};

} // namespace lapfield
