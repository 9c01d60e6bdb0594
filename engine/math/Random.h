#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>

// The one shared random generator. It starts as InitState(0); draws come from a SeededRandomSource
// (bit-identical integer and value sequences on every platform) unless a test sets its own source.
// Main thread only.
//
// Draw counts, which a scripted source has to match: Range and value take one draw (an empty
// integer range takes none), insideUnitCircle two, onUnitSphere two, insideUnitSphere three,
// rotation three. The geometric draws turn values through the standard library's trigonometry.
class Random
{
public:
    Random() = delete;

    // Reseeds the built-in generator (also while another source is set).
    static void InitState(int seed);
    // Draws come from `source` until ResetSource; the shared pointer keeps it alive meanwhile.
    static void SetSource(std::shared_ptr<RandomSource> source);
    // Back to the built-in generator, which continues where it was.
    static void ResetSource();

    // A whole number in [min, maxExclusive); min when the range is empty (maxExclusive <= min).
    static int Range(int min, int maxExclusive);
    // A float between a and b, both ends included, also when b < a.
    static float Range(float a, float b);
    // A float in [0, 1], both ends included.
    static float value();

    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // A point of the unit ball, uniformly spread (its length is at most 1 up to float rounding).
    static Vector3 insideUnitSphere();
    // A uniformly spread rotation.
    static Quaternion rotation();
};
