#pragma once

class FishConfig;
class RareConfig;

// The fish models: one template per fish row, under the row's Prefab path, the species' own model
// (or a plain one in the colour of the row's rarity), sized by the species' weight.
class FishTemplates
{
public:
    // Registers the rows whose path has no template yet.
    static void Register(const FishConfig& fish, const RareConfig& rarities);
};
