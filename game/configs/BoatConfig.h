#pragma once

#include "game/configs/SheetTable.h"
#include "sheets/SheetData.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The boat table, as its asset stores it; a sheet page can refill it.
class BoatConfig : public Sheets::SheetData
{
public:
    class BoatData
    {
    public:
        std::string Id;
        std::string Name;
        std::string Desc;
        int Price = 0;
        // Top speed in units per second, change of speed per second, turning rate in degrees per second.
        float Speed = 0.0f;
        float Acceleration = 0.0f;
        float Steering = 0.0f;
        // Set in the editor, by name: the boat's template and its sprite in the shop.
        std::string Prefab;
        std::string Icon;

        static constexpr std::array<SheetColumn<BoatData>, 7> Columns()
        {
            return {{
                {"id", "Id", &BoatData::Id},
                {"name", "Name", &BoatData::Name},
                {"description", "Desc", &BoatData::Desc},
                {"price", "Price", &BoatData::Price},
                {"speed", "Speed", &BoatData::Speed},
                {"acceleration", "Acceleration", &BoatData::Acceleration},
                {"steering", "Steering", &BoatData::Steering},
            }};
        }

        template <typename Fields>
        void Visit(Fields& fields)
        {
            SheetTable::VisitColumns(fields, *this);
            fields.Field("Prefab", Prefab);
            fields.Field("Icon", Icon);
        }
    };

    explicit BoatConfig(std::string name = "BoatConfig");

    // The rows in table order. Row pointers handed out stay valid until the next refill or load.
    const std::vector<BoatData>& BoatDatas() const { return _boatDatas; }

    // The first row with exactly this id; null when no row has it.
    const BoatData* GetBoatData(std::string_view id) const;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        SheetTable::VisitSheetFields(fields, *this);
        fields.Field("_boatDatas", _boatDatas);
    }

protected:
    // The columns of BoatData::Columns(); rows keep their editor-set fields by index.
    void UpdateSheetData() override;

private:
    std::vector<BoatData> _boatDatas;
};
