#pragma once

#include "kit/core/scriptables/ItemType.h"

#include <memory>
#include <string>
#include <vector>

class AudioClip;
struct Sprite;

namespace Gaitwerk::Core::Scriptables {

// A configuration asset listing item records. Pick-up items carry their own copy of a record and
// the inventory stores copies; nothing in play reads the asset itself.
class InventoryDatabase
{
public:
    class Item
    {
    public:
        class Settings
        {
        public:
            // Nothing reads it.
            int maxItemCount = 0;
        };
        class Sounds
        {
        public:
            std::shared_ptr<const AudioClip> useSound;
            // 0 to 1.
            float soundVolume = 1.0f;
        };

        std::string name;
        // Its index in the database (Reseed).
        int id = 0;
        std::string description;
        std::shared_ptr<const Sprite> itemSprite;
        ItemType itemType = ItemType::Health;
        // Hit points a health item gives back.
        int healthBoost = 0;
        Settings itemSettings;
        Sounds itemSounds;
    };

    // Every record's id becomes its index; a record listed twice (one shared record) takes the index
    // of its first place both times.
    void Reseed();

    std::vector<std::shared_ptr<Item>> itemDatabase;
};

} // namespace Gaitwerk::Core::Scriptables
