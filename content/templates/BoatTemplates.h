#pragma once

#include <filesystem>

class BoatConfig;

// The boats: one template per boat row, under the row's Prefab path. A boat's root carries its body
// and the Boat on the layer "Boat"; below it the bobbing model with the driver figure on its seat,
// the hull's solid collider, the seat trigger that offers "Sit down" and the exit point beside it.
class BoatTemplates
{
public:
    // Registers the rows whose path has no template yet; the driver figure is read from `dataDir`.
    static void Register(const BoatConfig& boats, const std::filesystem::path& dataDir);
};
