// Emits sprites that fly and fade. A step only notes births and deaths; where a particle is, is worked out when drawn.
#pragma once

#include "engine/effects/Emitter.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace lapfield {

/// Local particles move with their emitter; the others stay behind in the world, or move with another object.
enum class SimulationSpace { Local, World, Custom };

/// Velocity stretches the sprite along its way, its right edge ahead. Ground lays it flat.
enum class Facing { Camera, Velocity, Ground };

/// Lengths are world units in the scene and canvas units on the UI layer, whatever the scale of the objects above.
class ParticleSystem : public Drawable {
public:
    /// Starts this system and those below it from the beginning.
    void Play();

    /// Ends the emission here and below. Particles live on, until the object is hidden.
    void Stop();

    /// Emitting, or with particles left.
    [[nodiscard]] bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    /// Seconds; each is the longest of this system and those below it.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] float MaxLifetime() const;

    /// Particles born from now on are simulated around `target`. Those alive are dropped when the space changes.
    void SetCustomSpace(Object* target);

    /// Positions are in the simulation space. A particle flies on from where it is put.
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] Vec3 ParticlePosition(int index) const;
    void SetParticlePosition(int index, Vec3 position);
    /// Width and height as drawn now, before the scale of the space.
    [[nodiscard]] Vec2 ParticleSize(int index) const;

    void Draw(Painter& painter) override;

protected:
    void Load(Fields& fields) override;
    void OnEnabled() override;
    void OnAnimate() override;
    void OnDisabled() override;

private:
    struct Particle {
        float age;
        float lifetime;
        std::uint32_t seed;
        Vec3 origin;
        Quat turn;
    };

    /// Where the simulation space lies in the world.
    struct Space {
        Vec3 position;
        Quat rotation;
        float unit;
    };

    void Restart();
    void Advance();
    [[nodiscard]] float Travelled();
    void Emit(int count);
    [[nodiscard]] Space CurrentSpace() const;
    [[nodiscard]] Vec3 Box() const;

    Emitter emitter_;
    Brush brush_;
    Facing facing_ = Facing::Camera;
    float stretch_ = 0.0f; ///< Seconds of flight added to a particle's length.
    SimulationSpace space_ = SimulationSpace::Local;
    Handle<Object> customSpace_;
    bool prewarm_ = false;
    bool inheritScale_ = false;

    std::vector<Particle> particles_;
    std::optional<Vec3> lastPosition_;
    std::uint32_t nextSeed_ = 0;
    float clock_ = 0.0f; ///< Seconds into the duration.
    float owed_ = 0.0f;  ///< The fraction of a particle that the rate has gathered.
    bool emitting_ = false;
};

} // namespace lapfield
