#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/configs/FishConfig.h"

#include <functional>
#include <string>

class Image;
class Text;

// One species in the fish library, on an object that also carries its button: a caught species
// shows its picture and name and reports taps; one never caught shows the placeholder.
class FishLibSlot : public Behaviour
{
public:
    using Callback = std::function<void(const std::string& fishId)>;

    void Init(const FishConfig::FishData& slot, Callback onClick);

    // The library's lookups: the fish table's row (none without a table or a row) and a rarity's
    // colour (white without a rarity table).
    static const FishConfig::FishData* FindFish(const std::string& id);
    static Color RareColor(const std::string& rare);

    Ref<Image> _defaultImage;
    Ref<Image> _image;
    Ref<Text> _fishName;

private:
    void Button_OnClick();

    Callback _onClickCallback;
    std::string _id;
};
