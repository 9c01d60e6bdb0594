#pragma once

#include "game/configs/SheetTable.h"
#include "sheets/SheetData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fish table, one row per species, as its asset stores it; a sheet page can refill it.
class FishConfig : public Sheets::SheetData
{
public:
    class FishData
    {
    public:
        std::string Id;
        std::string Name;
        float PricePerKilo = 0.0f;
        float WeightMin = 0.0f;
        float WeightMax = 0.0f;
        // The rarity id; empty for a row without rarity.
        std::string Rare;
        // Set in the editor, by name: the sprite, and the template of the model caught or held.
        std::string Icon;
        std::string Prefab;

        static constexpr std::array<SheetColumn<FishData>, 6> Columns()
        {
            return {{
                {"id", "Id", &FishData::Id},
                {"name", "Name", &FishData::Name},
                {"price_per_kilo", "PricePerKilo", &FishData::PricePerKilo},
                {"weight_min", "WeightMin", &FishData::WeightMin},
                {"weight_max", "WeightMax", &FishData::WeightMax},
                {"rare", "Rare", &FishData::Rare},
            }};
        }

        template <typename Fields>
        void Visit(Fields& fields)
        {
            SheetTable::VisitColumns(fields, *this);
            fields.Field("Icon", Icon);
            fields.Field("Prefab", Prefab);
        }
    };

    explicit FishConfig(std::string name = "FishConfig");

    // The rows in table order. Row pointers handed out stay valid until the next refill or load.
    const std::vector<FishData>& FishDatas() const { return _fishDatas; }

    // The first row with exactly this id; null when no row has it (a record may name a fish that a
    // later table dropped), so the caller decides how to go on.
    const FishData* GetFishData(std::string_view id) const;

    // A fish of the rarity (none: only rows without rarity) whose lightest weight a rod with this
    // limit can bring in (negative: no limit, so the heaviest fish of the table), uniformly among
    // them, and a weight drawn between its lightest weight and the smaller of its heaviest and the
    // limit. None, with a warning and a weight of 0, when no fish qualifies.
    const FishData* GetRandomFish(const std::optional<std::string>& rare, float rodMaxWeight,
                                  float& randomWeight) const;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        SheetTable::VisitSheetFields(fields, *this);
        fields.Field("_fishDatas", _fishDatas);
    }

protected:
    // The columns of FishData::Columns(); rows keep their editor-set fields by index.
    void UpdateSheetData() override;

private:
    float HeaviestWeightMax() const;

    std::vector<FishData> _fishDatas;
};
