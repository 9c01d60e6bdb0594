#include "engine/storage/JsonUtility.h"

#include "engine/core/Format.h"
#include "engine/storage/JsonNesting.h"

#include <charconv>
#include <cmath>

std::string JsonUtility::ToFlatObject(const FlatEntries& entries)
{
    Json object = Json::object();
    for (const auto& [name, value] : entries)
        object[name] = value ? Json(*value) : Json(nullptr);
    return Dump(object);
}

std::string JsonUtility::Dump(const Json& json)
{
    // Invalid UTF-8 in a text is replaced rather than thrown: writing never fails.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonUtility::Json JsonUtility::ParseObject(std::string_view text)
{
    if (!JsonNesting::IsWithinLimit(text))
        throw JsonError(Format("JSON text nests deeper than {0} levels", JsonNesting::kLimit));
    Json json;
    try {
        json = Json::parse(text.data(), text.data() + text.size());
    } catch (const Json::parse_error& error) {
        throw JsonError(Format("JSON text cannot be read: {0}", error.what()));
    }
    if (!json.is_object())
        throw JsonError(Format("JSON text is a {0}, not an object", json.type_name()));
    return json;
}

JsonUtility::Json JsonUtility::WriteFloat(float value)
{
    if (!std::isfinite(value))
        return nullptr;
    // Held as the double that the float's shortest text reads as, so that it is written as that text
    // (1.2f as 1.2, not 1.2000000476837158).
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    return shortest;
}

bool JsonUtility::ReadFloat(const Json& json, float& value)
{
    if (!json.is_number())
        return false;
    // Rounded once, from the number's text: casting the double would round twice, and a few floats
    // (7.038531e-26) would come back as their neighbour. Beyond the float range the text does not fit.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, json.get<double>()).ptr;
    float number = 0;
    if (std::from_chars(buffer, end, number).ec != std::errc())
        return false;
    value = number;
    return true;
}

std::optional<long long> JsonUtility::ReadInteger(const Json& json, long long min, long long max)
{
    if (json.is_number_unsigned()) {
        const auto number = json.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(max))
            return std::nullopt;
        return static_cast<long long>(number);
    }
    if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        if (number < min || number > max)
            return std::nullopt;
        return number;
    }
    if (json.is_number_float()) {
        // A whole number written with a fraction part or exponent (5.0, 1e3) still counts.
        const double number = json.get<double>();
        if (std::trunc(number) != number || number < static_cast<double>(min) ||
            number >= static_cast<double>(max) + 1.0)
            return std::nullopt;
        return static_cast<long long>(number);
    }
    return std::nullopt;
}
