#pragma once

#include <optional>
#include <string>
#include <vector>

// The rarity weights of the catch per place. The first entry also serves every place without an
// entry of its own (the open sea).
class LocationConfig
{
public:
    class ChanceData
    {
    public:
        std::string Rare;
        int Weight = 0;

        template <typename Fields>
        void Visit(Fields& fields)
        {
            fields.Field("Rare", Rare);
            fields.Field("Weight", Weight);
        }
    };

    class Data
    {
    public:
        // An island's LocationID.
        int Id = 0;
        std::vector<LocationConfig::ChanceData> ChanceData;
        // The place's key and title as the world's builder names the island ("island_1", "Sunny Bay").
        std::string Name;
        std::string Title;

        template <typename Fields>
        void Visit(Fields& fields)
        {
            fields.Field("Id", Id);
            fields.Field("ChanceData", ChanceData);
            fields.Field("Name", Name);
            fields.Field("Title", Title);
        }
    };

    // The first entry with this id; without one, the first entry after an error line; null only
    // when there is no entry at all.
    const Data* GetData(int id) const;
    // A rarity drawn by the weights of the place's entry; none (logged) without chances or with
    // weights that sum below 1.
    std::optional<std::string> GetRare(int locationId) const;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.Field("LocationData", LocationData);
    }

    std::vector<Data> LocationData;
};
