// How the engine colours, lights and projects the corners of what it draws on the CPU. A device that lights meshes
// itself repeats these steps exactly.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace lapfield {

/// Unlike std::clamp, this turns NaN into `low`.
inline float Limit(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

inline std::uint8_t ToByte(float channel) {
    // Rounds by counting half steps: std::lround would be a library call for each channel of each corner.
    return static_cast<std::uint8_t>((static_cast<int>(Limit(channel, 0.0f, 1.0f) * 510.0f) + 1) / 2);
}

/// A device repeats this in a shader operation for operation, so it is written out: the library's interpolation may
/// take other steps in another library. The light and the fraction are never negative.
inline Color TowardsWhite(Color light, float fraction) {
    const auto channel = [fraction](float from) { return from + fraction * (1.0f - from); };
    return {channel(light.r), channel(light.g), channel(light.b)};
}

inline std::array<std::uint8_t, 4> Premultiply(Color color, float groupAlpha, Blend blend) {
    const float alpha = Limit(color.a * groupAlpha, 0.0f, 1.0f);
    const auto channel = [alpha](float value) { return ToByte(std::min(value, 1.0f) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b), ToByte(blend == Blend::Additive ? 0.0f : alpha)};
}

/// The compiler inlines this, which it does not do with the library's product.
inline Vec4 ToClip(const Mat4& matrix, const Vec3& point) {
    return (matrix[0] * point.x + matrix[1] * point.y) + (matrix[2] * point.z + matrix[3]);
}

/// One bit for each side of the view that the point lies beyond.
inline int Outside(const Vec4& point) {
    return int{point.x < -point.w} | int{point.x > point.w} << 1 | int{point.y < -point.w} << 2 |
           int{point.y > point.w} << 3;
}

inline bool IsOffScreen(const Mesh& mesh, const Mat4& toClip) {
    int outside = ~0;
    for (int i = 0; i < 8 && outside != 0; ++i) {
        const Vec3 corner = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(i & 1, i & 2, i & 4));
        outside &= Outside(ToClip(toClip, corner));
    }
    return outside != 0;
}

inline Color ColorOf(const Material& material) {
    const Color sheet = material.color * material.tint;
    return sheet.WithAlpha(1.0f - std::pow(1.0f - sheet.a, static_cast<float>(material.sheets)));
}

/// Gives the corners of one mesh their colours.
class Shader {
public:
    Shader(const Material& material, const Light& light, const Mat4& worldToLocal, float alpha)
        : material_(material), light_(light), color_(ColorOf(material)), alpha_(alpha),
          normalToWorld_(glm::transpose(glm::mat3(worldToLocal))), toSun_(-glm::normalize(light.direction)) {}

    [[nodiscard]] bool IsSolid() const { return material_.blend == Blend::Opaque && alpha_ >= 1.0f; }

    [[nodiscard]] Color LightOn(Vec3 localNormal) const {
        const float sun = Limit(glm::dot(glm::normalize(normalToWorld_ * localNormal), toSun_), 0.0f, 1.0f);
        return {light_.ambient.r + light_.sun.r * sun, light_.ambient.g + light_.sun.g * sun,
                light_.ambient.b + light_.sun.b * sun};
    }

    [[nodiscard]] std::array<std::uint8_t, 4> Shade(const MeshVertex& corner, Color light) const {
        const float emissive = material_.lit ? corner.emissive : 1.0f;
        const Color color = corner.color * color_ * (emissive > 0.0f ? TowardsWhite(light, emissive) : light);
        if (IsSolid())
            return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(emissive)};
        return Premultiply(color, alpha_, material_.blend);
    }

    /// What a device needs to light and project the mesh's corners as Shade and ToClip do.
    [[nodiscard]] MeshDraw ForDevice(const Mesh& mesh, const Mat4& localToClip, Vec4 localEye) const {
        return {&mesh,
                mesh.Version(),
                localToClip,
                normalToWorld_,
                localEye,
                toSun_,
                light_.ambient,
                light_.sun,
                color_,
                alpha_,
                material_.lit,
                IsSolid(),
                material_.blend == Blend::Additive};
    }

private:
    const Material& material_;
    const Light& light_;
    Color color_;
    float alpha_;
    glm::mat3 normalToWorld_;
    Vec3 toSun_;
};

} // namespace lapfield
