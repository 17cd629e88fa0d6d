// Where new particles appear and which way they start moving, in the system's local space.
#pragma once

namespace engine {

enum class ParticleShape {
    // At the origin, moving outward in a random direction.
    Point,
    // Anywhere inside a circle of `radius`, moving away from its centre.
    Circle,
    // On a line of width 2 × radius along x, moving up within `angle` degrees either side.
    Cone,
    // On a line of width 2 × radius along x, moving straight up.
    Edge,
};

struct ShapeModule {
    // Off: every particle starts at the origin moving straight up.
    bool enabled = true;
    ParticleShape shape = ParticleShape::Circle;
    float radius = 1;
    // Cone: half the opening, in degrees.
    float angle = 25;
    // Point and Circle: the part of the full turn used, in degrees from the x axis.
    float arc = 360;
    // Start moving in a random direction whatever the shape.
    bool randomDirection = false;
};

}  // namespace engine
