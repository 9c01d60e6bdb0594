#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <filesystem>
#include <string>

class Transform;

// The island's fish trader and boat seller: each a stall with its keeper and the trigger volume
// where the player is served. The trader's volume opens the selling popup; the seller's volume,
// tagged "BoatSeller", is found by the player's body detector, which offers "See boats".
class Shops
{
public:
    // `trader` and `seller` are places on the island's ground, in its space; the stalls face -Z.
    static void Build(Transform& island, const Vector3& trader, const Vector3& seller,
                      const std::filesystem::path& dataDir);

private:
    // A counter under an awning of the stall's colour, with its keeper behind it.
    static Transform& BuildStall(Transform& island, const std::string& name, const Vector3& at,
                                 const Color& awning, const Color& shirt,
                                 const std::filesystem::path& dataDir);
};
