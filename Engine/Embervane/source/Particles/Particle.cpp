#include "Particles/Particle.h"

#include <cmath>

namespace Embervane {

int CParticle::Integrate(float dt, int)
{
    // Drag grows with the square of the speed: coefficient x |v| x (-v).
    // Without drag the length is not needed (the force is zero either way).
    float s = 0.0f;
    if (Resistance != 0.0f) {
        s = Speed.x * Speed.x + Speed.y * Speed.y + Speed.z * Speed.z;
        if (s != 1.0f) s = std::sqrt(s);
    }
    ResistanceForce.x = Resistance * s * -Speed.x;
    ResistanceForce.y = Resistance * s * -Speed.y;
    ResistanceForce.z = Resistance * s * -Speed.z;

    Speed.x = Speed.x + Impulse.x * dt + ResistanceForce.x * dt;
    Speed.y = Speed.y + Impulse.y * dt + ResistanceForce.y * dt;
    Speed.z = Speed.z + Impulse.z * dt + ResistanceForce.z * dt;

    Position.x = Position.x + Speed.x * dt;
    Position.y = Position.y + Speed.y * dt;
    Position.z = Position.z + Speed.z * dt;

    Rotation = Rotation + RotationRate * dt;
    Age = Age + dt;
    return 0;
}

} // namespace Embervane
