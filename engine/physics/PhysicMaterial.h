#pragma once

// How two touching materials combine one of their values. When the two colliders ask for different
// modes, the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine
{
    Average,
    Minimum,
    Multiply,
    Maximum,
};

// Surface values of a collider. A collider without a material uses these defaults.
struct PhysicMaterial
{
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    // 0 keeps no speed after an impact, 1 keeps all of it.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(PhysicMaterialCombine a, PhysicMaterialCombine b, float valueA, float valueB);
};
