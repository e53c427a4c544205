#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Frame.h"

namespace Engine {

// Throws small pictures that face the camera along its object's +y, and lets them fade out. Once thrown they no longer
// follow the object. Disabling it clears it.
class ParticleSystem final : public Component, public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    // Begins to emit, with the burst.
    void Play();
    // Ends the emission; the particles live out their time.
    void Stop() { emitting = false; }
    // It, or a system on an object below it, is emitting or has particles left.
    bool IsAlive() const;

    void Draw(Frame& frame) override;

    bool playOnEnable = true;
    bool loop = false;
    // How long it emits, unless it loops; in seconds, as is the lifetime.
    float duration = 1;
    float lifetime = 1;
    int burst = 0;
    // Particles a second.
    float rate = 10;
    float speed = 1;
    // How many degrees a particle's direction may be off.
    float spread = 25;
    Vec3 gravity{0};
    float size = 0.2f;
    Color color;
    // Without one the particles are plain squares.
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

private:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Emit(int count);

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    // The fraction of a particle that the rate has earned since the last one.
    float owed = 0;
};

}  // namespace Engine
