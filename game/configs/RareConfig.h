#pragma once

#include "engine/math/Color.h"
#include "game/configs/ColorRecord.h"

#include <string>
#include <string_view>
#include <vector>

// The colour of each rarity.
class RareConfig
{
public:
    class Data
    {
    public:
        std::string Id;
        ::Color Color;

        template <typename Fields>
        void Visit(Fields& fields)
        {
            fields.Field("Id", Id);
            ColorRecord color = ColorRecord::From(Color);
            fields.Field("Color", color);
            Color = color.ToColor();
        }
    };

    // The colour of the first entry with this id; white, after an error line, when none has it.
    ::Color GetColor(std::string_view id) const;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.Field("datas", datas);
    }

    std::vector<Data> datas;
};
