#pragma once

#include "game/configs/SheetTable.h"
#include "sheets/SheetData.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The rod table, as its asset stores it; a sheet page can refill it.
class RodConfig : public Sheets::SheetData
{
public:
    class RodData
    {
    public:
        std::string Id;
        std::string Name;
        std::string Desc;
        int Price = 0;
        float BaitSpeed = 0.0f;
        float Luck = 0.0f;
        float Stability = 0.0f;
        float Resilience = 0.0f;
        // Heaviest fish the rod brings in, in kilograms; any negative value means no limit.
        float WeightMax = 0.0f;
        // Set in the editor: the sprite, by name.
        std::string Icon;

        static constexpr std::array<SheetColumn<RodData>, 9> Columns()
        {
            return {{
                {"id", "Id", &RodData::Id},
                {"name", "Name", &RodData::Name},
                {"description", "Desc", &RodData::Desc},
                {"price", "Price", &RodData::Price},
                {"bait_speed", "BaitSpeed", &RodData::BaitSpeed},
                {"luck", "Luck", &RodData::Luck},
                {"stability", "Stability", &RodData::Stability},
                {"resilience", "Resilience", &RodData::Resilience},
                {"weight_max", "WeightMax", &RodData::WeightMax},
            }};
        }

        template <typename Fields>
        void Visit(Fields& fields)
        {
            SheetTable::VisitColumns(fields, *this);
            fields.Field("Icon", Icon);
        }
    };

    explicit RodConfig(std::string name = "RodConfig");

    // The rows in table order, for content checks and tools; the game looks rods up by id.
    const std::vector<RodData>& RodDatas() const { return _rodDatas; }

    // The first row with exactly this id; null when no row has it (a record may name a rod that a
    // later table dropped), so the caller decides how to go on.
    const RodData* GetRodData(std::string_view id) const;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        SheetTable::VisitSheetFields(fields, *this);
        fields.Field("_rodDatas", _rodDatas);
    }

protected:
    // The columns of RodData::Columns(); rows keep their editor-set icons by index.
    void UpdateSheetData() override;

private:
    std::vector<RodData> _rodDatas;
};
