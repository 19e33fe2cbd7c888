/*
 * Gives stateless helpers that windows and labels share. The three time texts all pass through
 * WholeSeconds, so they agree on rounding and on what counts as no time left. Bad input gives a
 * fallback, with a log entry where a colour or a sprite is concerned.
 */
#include "framework/util/ToolMgr.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numeric>

namespace lapfield::ToolMgr {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;

std::int64_t WholeSeconds(float time) {
    // The cap keeps the cast within the integer's range. A negative time or a NaN fails the
    // comparison and gives 0, while 0.2 gives 1.
    constexpr float LONGEST = 1e15f;
    return time > 0.0f ? static_cast<std::int64_t>(std::ceil(std::min(time, LONGEST))) : 0;
}

std::string TwoFields(std::int64_t first, std::int64_t second) {
    return fmt::format("{:02}:{:02}", first, second);
}

} // namespace

double Pow(double d, int p) {
    // A product that has become zero or is no longer finite ends the loop early.
    double result = 1.0;
    for (int i = 0; i < p && result != 0.0 && std::isfinite(result); ++i)
        result *= d;
    return result;
}

int Probability(const std::vector<int>& list) {
    const auto total = static_cast<float>(std::accumulate(list.begin(), list.end(), 0.0));
    if (total <= 0.0f)
        return -1;
    // The draw stays below the total, so the strict comparison below finds an index. With weights
    // 1 and 3, a draw of 0.5 gives index 0 and a draw of 1.0 gives index 1. A weight of 0 is never
    // drawn, as it does not raise the sum.
    const float draw = std::min(Random::Range(0.0f, total), std::nextafter(total, 0.0f));
    double sum = 0.0;
    for (int i = 0; i < std::ssize(list); ++i) {
        sum += list[i];
        if (draw < sum)
            return i;
    }
    return -1;
}

bool Probability(float value) {
    return Random::Value() <= value;
}

Color HexToColor(std::string_view hex) {
    const std::optional<Color> color = Color::FromHex(hex);
    if (!color)
        Log::Error("\"{}\" is no colour", hex);
    return color.value_or(Color());
}

std::string FormatTime(float time) {
    const std::int64_t seconds = WholeSeconds(time);
    // 3725 seconds leave 125 past the hour, which reads "02:05".
    return TwoFields(seconds % HOUR / MINUTE, seconds % MINUTE);
}

std::string FormatTime(float time, std::string_view des) {
    const std::int64_t seconds = WholeSeconds(time);
    if (seconds < 1)
        return std::string(des);
    // The limits apply after rounding up, so 3599.5 counts as a full hour and reads "01:00" in
    // hours and minutes. 90000 seconds read "01:01", one day and one hour.
    if (seconds < HOUR)
        return FormatTime(time);
    if (seconds < DAY)
        return TwoFields(seconds / HOUR, seconds % HOUR / MINUTE);
    return TwoFields(seconds / DAY, seconds % DAY / HOUR);
}

std::string Format3LengthTime(float time) {
    // 90061 seconds drop the whole day and read "01:01:01".
    return fmt::format("{:02}:{}", WholeSeconds(time) % DAY / HOUR, FormatTime(time));
}

void SetSprite(Image& image, std::string_view spriteName, std::string_view atlasName, bool setNative) {
    const std::string path = fmt::format("Atlas/{}/{}", atlasName, spriteName);
    image.SetSprite(Engine::Get().GetAssets().Get<Sprite>(path));
    if (!image.GetSprite()) {
        Log::Error("Failed Load_Asset from {}", path);
        Log::Error("Load Fail : Atlas/{} / {}(Clone)", atlasName, spriteName);
        Log::Error("setsprite is null{}/{}", atlasName, spriteName);
    } else if (setNative) {
        image.SetNativeSize();
    }
}

std::vector<Vec3> Bezier(Vec3 startPoint, Vec3 midPoint, Vec3 endPoint, int vertexCount) {
    std::vector<Vec3> points;
    for (int i = 0; i < vertexCount - 1; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(vertexCount);
        // Three nested blends give the quadratic curve: at t = 0.5 the points weigh a quarter, a
        // half and a quarter. A count of 1 or less skips the loop and leaves just the end point.
        points.push_back(glm::mix(glm::mix(startPoint, midPoint, t), glm::mix(midPoint, endPoint, t), t));
    }
    points.push_back(endPoint);
    return points;
}

} // namespace lapfield::ToolMgr
