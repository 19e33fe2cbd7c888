/*
 * Leaves marks where the object has been and draws them as a strip with two edge points per mark.
 * OnAnimate adds and drops marks, and Draw only reads them. Both judge them by Age, which counts
 * frames of a fixed length and reaches 1 when a mark's time is up.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace lapfield {
namespace {

/// Keeps a trail with an absurd time from growing without end.
constexpr std::size_t MAX_MARKS = 128;
constexpr float TINY = 1e-4f;

} // namespace

void TrailRenderer::Draw(Painter& painter) {
    if (marks_.size() < 2)
        return;
    strip_.clear();
    const Vec3 normal = flat_ ? UP : -painter.CameraForward();
    Vec3 side(0.0f);
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        // The direction runs from the mark before to the mark after. At either end the mark itself
        // stands in for the missing neighbour.
        const Vec3 way = marks_[std::min(i + 1, marks_.size() - 1)].position - marks_[i > 0 ? i - 1 : 0].position;
        // Where the trail gives no usable direction, the side of the mark before is kept, as
        // normalizing a zero vector would give NaN.
        if (const Vec3 across = glm::cross(way, normal); glm::length(across) > TINY)
            side = glm::normalize(across);

        Vec3 centre = marks_[i].position;
        float age = Age(marks_[i]);
        // With ages of 1.2 and 0.8 the tail stands at 0.2 / 0.4, halfway to the next mark.
        if (i == 0 && age > 1.0f && Age(marks_[1]) < 1.0f) // The tail creeps on to the next mark.
            centre = glm::mix(centre, marks_[1].position, (age - 1.0f) / (age - Age(marks_[1])));
        age = std::min(age, 1.0f);
        const Vec3 half = side * (0.5f * width_ * widthOverLife_.At(age, 1.0f));
        strip_.push_back({centre + half, centre - half, colorOverLife_.At(age, Color())});
    }
    painter.DrawStrip(strip_, brush_);
}

void TrailRenderer::Load(Fields& fields) {
    fields.Read("time", time);
    fields.Read("width", width_);
    fields.Read("spacing", spacing_);
    fields.Read("flat", flat_);
    fields.Read("widthOverLife", widthOverLife_);
    fields.Read("colorOverLife", colorOverLife_);
    fields.Read("blend", brush_.blend);
    fields.Read("order", brush_.order);
}

void TrailRenderer::OnAnimate() {
    const Mark here{Owner().Position(), Time::Frame()};
    const std::size_t count = marks_.size();
    if (count == 0 || here.position != marks_.back().position) {
        // The last mark slides along until it is far enough from the one before, and only then is
        // a new one added.
        if (count >= 2 && glm::distance(marks_[count - 1].position, marks_[count - 2].position) < spacing_)
            marks_.back() = here;
        else
            marks_.push_back(here);
    }
    // The first mark goes only when the second has expired too, because Draw needs an expired
    // first mark to let the tail creep.
    while (marks_.size() > MAX_MARKS || (marks_.size() >= 2 && Age(marks_[1]) >= 1.0f))
        marks_.erase(marks_.begin());
    if (marks_.size() == 1) // An object that stands still starts its trail when it moves off.
        marks_.front().frame = here.frame;
}

float TrailRenderer::Age(const Mark& mark) const {
    return static_cast<float>(Time::Frame() - mark.frame) * Time::DELTA / (time > TINY ? time : TINY);
}

} // namespace lapfield
