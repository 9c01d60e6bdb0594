#pragma once

#include <string>

class GameObject;
class Transform;

// Low-poly boats for the boat table, one look per place in the table (a wooden rowboat with oars,
// a motorboat with an outboard engine, a speedboat with a windscreen; further boats reuse them).
// The model's bow points along +Z, its origin is at the waterline under the middle of the hull.
class BoatModels
{
public:
    static GameObject& Build(const std::string& boatId, int tableIndex, Transform* parent);
};
