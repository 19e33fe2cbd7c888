/*
 * Keeps a list of live particles and draws them as quads. Restart clears the state and Advance
 * runs one step: it ages particles, drops the expired and lets Emit add new ones. A particle
 * stores just its seed, age, lifetime, birth origin and turn, and the Emitter works out the rest
 * on demand. Origins are kept in the simulation space, so Emit converts into it and Draw converts
 * back, both through CurrentSpace.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace lapfield {
namespace {

// Bounds the live particles of one system, and also what its rate may earn in a single step.
constexpr int MAX_PARTICLES = 500;
// Seconds. Limits how many steps Restart runs at once for long-lived particles.
constexpr float LONGEST_PREWARM = 10.0f;

// The nearest object up the chain with a layer of its own decides. If all of them inherit, the
// answer is no.
bool IsOnUiLayer(const Object* object) {
    while (object && object->OwnLayer() == Layer::Inherit)
        object = object->Parent();
    return object && object->OwnLayer() == Layer::UI;
}

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetInChildren<ParticleSystem>())
        system->emitting_ = false;
}

float ParticleSystem::Duration() const {
    float longest = 0.0f;
    for (const ParticleSystem* system : Owner().GetInChildren<ParticleSystem>())
        longest = std::max(longest, system->emitter_.duration);
    return longest;
}

float ParticleSystem::MaxLifetime() const {
    float longest = 0.0f;
    // Both bounds are compared, since a span may be written with the larger one first.
    for (const ParticleSystem* system : Owner().GetInChildren<ParticleSystem>())
        longest = std::max({longest, system->emitter_.lifetime.from, system->emitter_.lifetime.to});
    return longest;
}

void ParticleSystem::SetCustomSpace(Object* target) {
    // Origins and turns are relative to the old space and would jump in a new one. Naming the
    // current target again keeps the particles.
    if (space_ != SimulationSpace::Custom || customSpace_.Get() != target)
        particles_.clear();
    space_ = SimulationSpace::Custom;
    customSpace_ = target;
}

Vec3 ParticleSystem::ParticlePosition(int index) const {
    const Particle& particle = particles_[index];
    return particle.origin + emitter_.MotionAt(particle.seed, particle.age, Box(), particle.turn).position;
}

Vec2 ParticleSystem::ParticleSize(int index) const {
    const Particle& particle = particles_[index];
    return emitter_.LookAt(particle.seed, particle.age).size;
}

void ParticleSystem::SetParticlePosition(int index, Vec3 position) {
    // Shifts the origin by the difference and leaves age and seed alone, so the flight continues.
    // A particle at 3 with origin 0, moved to 10, gets origin 7.
    particles_[index].origin += position - ParticlePosition(index);
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles_.empty())
        return;
    const Space space = CurrentSpace();
    const Vec3 box = Box();
    const Vec3 across = facing_ == Facing::Ground ? RIGHT : painter.CameraRight();
    const Vec3 upwards = facing_ == Facing::Ground ? FORWARD : painter.CameraUp();
    for (const Particle& particle : particles_) {
        const Emitter::Motion motion = emitter_.MotionAt(particle.seed, particle.age, box, particle.turn);
        Emitter::Look look = emitter_.LookAt(particle.seed, particle.age);
        float angle = glm::radians(look.angle);
        if (facing_ == Facing::Velocity) {
            // Motion is in the simulation space, so it is turned into the world before being
            // projected on the two picture axes.
            const Vec3 velocity = space.rotation * motion.velocity;
            const Vec2 onScreen(glm::dot(velocity, across), glm::dot(velocity, upwards));
            angle = std::atan2(onScreen.y, onScreen.x);
            // A size of 1 flying at 4 with a stretch of 0.5 is drawn 3 long. Motion towards the
            // camera has no projected length and adds nothing.
            look.size.x += glm::length(onScreen) * stretch_;
        }
        // DrawQuad is given half extents, hence the 0.5.
        const Vec2 half = look.size * (0.5f * space.unit);
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        painter.DrawQuad(space.position + space.rotation * (particle.origin + motion.position) * space.unit,
                         (across * cos + upwards * sin) * half.x, (upwards * cos - across * sin) * half.y, look.color,
                         brush_);
    }
}

void ParticleSystem::Load(Fields& fields) {
    emitter_.Read(fields);
    fields.Read("sprite", brush_.sprite);
    fields.Read("blend", brush_.blend);
    fields.Read("order", brush_.order);
    fields.Read("facing", facing_);
    fields.Read("stretch", stretch_);
    fields.Read("space", space_);
    fields.Read("prewarm", prewarm_);
    fields.Read("inheritScale", inheritScale_);

    // Systems that start together must not draw the same numbers.
    nextSeed_ = static_cast<std::uint32_t>(std::hash<std::string>()(Owner().Name()));
}

void ParticleSystem::OnEnabled() {
    Restart();
}

void ParticleSystem::OnAnimate() {
    if (IsPlaying())
        Advance();
}

void ParticleSystem::OnDisabled() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Restart() {
    particles_.clear();
    // A replay in a later frame starts from other seeds and so looks different.
    nextSeed_ += static_cast<std::uint32_t>(Time::Frame());
    clock_ = 0.0f;
    owed_ = 0.0f;
    // Forgets the old place, so that a jump made between two runs doesn't count as distance
    // travelled.
    lastPosition_.reset();
    // Must come before the prewarm, as Advance emits nothing while this is false.
    emitting_ = IsLive();
    if (!prewarm_)
        return;
    // Running for the span's upper lifetime fills the system as if it had been emitting for that
    // long.
    const float seconds = std::clamp(emitter_.lifetime.to, 0.0f, LONGEST_PREWARM);
    for (int steps = static_cast<int>(seconds * Time::STEPS_PER_SECOND); steps > 0; --steps)
        Advance();
}

void ParticleSystem::Advance() {
    // Ageing comes before the births below, so a new particle is first drawn at age 0.
    for (Particle& particle : particles_)
        particle.age += Time::DELTA;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_)
        return;

    const float before = std::exchange(clock_, clock_ + Time::DELTA);
    for (const auto& [time, count] : emitter_.bursts.keys) {
        // The interval includes its start but not its end, so a burst at 0 fires in the first step
        // and none fires in two neighbouring steps.
        if (time >= before && time < clock_)
            Emit(count);
    }
    const float due =
        emitter_.rate * Time::DELTA + (emitter_.ratePerUnit > 0.0f ? emitter_.ratePerUnit * Travelled() : 0.0f);
    // Capping the amount before it is added keeps the conversion to int in range, and a due that
    // isn't a number counts as 0.
    owed_ += due > 0.0f ? std::min(due, static_cast<float>(MAX_PARTICLES)) : 0.0f;
    Emit(static_cast<int>(owed_));
    // Carries the fraction on: at 1.5 particles a step, the first step emits 1 and the second 2.
    // The whole part is dropped even if Emit had no room, so no backlog builds up.
    owed_ -= std::floor(owed_);
    if (clock_ >= emitter_.duration) {
        // Starting again at 0 lets the bursts fire once more in each loop.
        clock_ = 0.0f;
        emitting_ = emitter_.loop;
    }
}

// Moves the remembered position, so a second call in the same step would give 0. The first call
// after a restart also gives 0.
float ParticleSystem::Travelled() {
    const Vec3 here = Owner().Position();
    return glm::distance(here, std::exchange(lastPosition_, here).value_or(here));
}

void ParticleSystem::Emit(int count) {
    count = std::min(count, MAX_PARTICLES - ParticleCount());
    if (count <= 0)
        return;
    Vec3 origin(0.0f);
    Quat turn = NO_ROTATION;
    // In local space the emitter itself is the origin, so a zero offset and no rotation are
    // already right.
    if (space_ != SimulationSpace::Local) {
        const Space space = CurrentSpace();
        // A collapsed scale can't be divided by, and nothing would be visible at that size anyway.
        if (space.unit == 0.0f)
            return;
        // Reverses what Draw does. With the space at 2, a unit of 2 and the emitter at 6, the
        // origin is 2, and Draw returns to 2 + 2 * 2 = 6.
        origin = glm::conjugate(space.rotation) * (Owner().Position() - space.position) / space.unit;
        turn = glm::conjugate(space.rotation) * Owner().Rotation();
    }
    // Consecutive seeds matter here: Emitter spreads neighbouring ones evenly around the
    // direction.
    for (; count > 0; --count, ++nextSeed_)
        particles_.push_back({0.0f, emitter_.Lifetime(nextSeed_), nextSeed_, origin, turn});
}

ParticleSystem::Space ParticleSystem::CurrentSpace() const {
    const bool onUi = IsOnUiLayer(&Owner());
    // An inherited scale takes precedence over the canvas unit, and of that scale just x counts,
    // so particles keep their proportions.
    const float unit = inheritScale_ ? Owner().WorldScale().x : onUi ? Canvas::Unit() : 1.0f;
    const Object* anchor = space_ == SimulationSpace::Local ? &Owner() : customSpace_.Get();
    // Without an anchor, as in world space or when no custom target is set, the space is the
    // world's own origin and axes.
    return anchor ? Space{anchor->Position(), anchor->Rotation(), unit} : Space{Vec3(0.0f), NO_ROTATION, unit};
}

// Read whenever positions are worked out rather than stored at birth, so resizing the object's
// rectangle also shifts particles already in flight.
Vec3 ParticleSystem::Box() const {
    return emitter_.area + Vec3(Owner().LocalRect().Size(), 0.0f);
}

} // namespace lapfield
