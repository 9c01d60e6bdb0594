#pragma once

#include "engine/storage/JsonError.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Records <-> compact JSON. A record lists its fields once, in the order they are stored:
//
//     struct FishData
//     {
//         std::string Id;
//         float Weight = 0;
//
//         template <typename Fields>
//         void Visit(Fields& fields)
//         {
//             fields.Field("Id", Id);
//             fields.Field("Weight", Weight);
//         }
//     };
//
// Field types: bool, int and the other integer types up to 64-bit signed, float, std::string, enums (as
// their integer value), std::vector and std::optional of those, and nested records. A record must be
// default-constructible. Floats are written as the shortest text that reads back the same float; a NaN
// or infinite float is written as null.
//
// Reading is lenient: unknown members are ignored, and a missing member, or one whose value does not fit
// the field (another JSON type, an integer out of the field's range, a fraction for an integer, a number
// beyond the float range), leaves the field as it was. An element of an array that does not fit is left
// default-constructed, so the array keeps its length. Only text that is not JSON, JSON that is not an
// object, or JSON that nests deeper than JsonNesting::kLimit raises JsonError.
class JsonUtility
{
public:
    template <typename T>
    static std::string ToJson(const T& record);

    template <typename T>
    static T FromJson(std::string_view text);

    // Reads the members present in the text into an existing record, and gives the members whose values
    // did not fit, in field order, as paths: "money", "rods[1]", "fishes[0].Weight". The record is
    // unchanged when the text is unreadable (JsonError).
    template <typename T>
    static std::vector<std::string> FromJsonOverwrite(std::string_view text, T& record);

    // One field value as a record writes it (a float as its shortest text), for JSON made elsewhere.
    template <typename V>
    static nlohmann::ordered_json ToJsonValue(const V& value)
    {
        return Write(value);
    }

    // {"a":"x","b":null}: one string member per entry in the given order, none written as null.
    using FlatEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;
    static std::string ToFlatObject(const FlatEntries& entries);

private:
    using Json = nlohmann::ordered_json;

    template <typename V>
    struct IsVector : std::false_type
    {};
    template <typename E, typename A>
    struct IsVector<std::vector<E, A>> : std::true_type
    {};
    template <typename V>
    struct IsOptional : std::false_type
    {};
    template <typename E>
    struct IsOptional<std::optional<E>> : std::true_type
    {};

    class Writer
    {
    public:
        explicit Writer(Json& object) : _object(object) {}
        template <typename V>
        void Field(std::string_view name, const V& value)
        {
            _object[std::string(name)] = Write(value);
        }

    private:
        Json& _object;
    };

    // The members that did not fit, by path.
    using Unfit = std::vector<std::string>;

    class Reader
    {
    public:
        Reader(const Json& object, const std::string& path, Unfit& unfit)
            : _object(object), _path(path), _unfit(unfit)
        {}
        template <typename V>
        void Field(std::string_view name, V& value)
        {
            const auto member = _object.find(std::string(name));
            if (member == _object.end())
                return;
            const std::string path = _path.empty() ? std::string(name) : _path + "." + std::string(name);
            if (!Read(*member, value, path, _unfit))
                _unfit.push_back(path);
        }

    private:
        const Json& _object;
        const std::string& _path;
        Unfit& _unfit;
    };

    template <typename V>
    static constexpr bool IsRecord = requires(V& record, Writer& writer, Reader& reader)
    {
        record.Visit(writer);
        record.Visit(reader);
    };

    static std::string Dump(const Json& json);
    static Json ParseObject(std::string_view text);
    static Json WriteFloat(float value);
    static bool ReadFloat(const Json& json, float& value);
    static std::optional<long long> ReadInteger(const Json& json, long long min, long long max);

    template <typename V>
    static Json Write(const V& value);
    // Returns whether the JSON value fitted and was taken; the members inside it that did not fit are
    // added to `unfit` under `path`.
    template <typename V>
    static bool Read(const Json& json, V& value, const std::string& path, Unfit& unfit);
};

template <typename T>
std::string JsonUtility::ToJson(const T& record)
{
    static_assert(IsRecord<T>, "JsonUtility::ToJson needs a record with a Visit(fields) member template");
    return Dump(Write(record));
}

template <typename T>
T JsonUtility::FromJson(std::string_view text)
{
    T record{};
    FromJsonOverwrite(text, record);
    return record;
}

template <typename T>
std::vector<std::string> JsonUtility::FromJsonOverwrite(std::string_view text, T& record)
{
    static_assert(IsRecord<T>, "JsonUtility::FromJson needs a record with a Visit(fields) member template");
    Unfit unfit;
    Read(ParseObject(text), record, "", unfit);
    return unfit;
}

template <typename V>
JsonUtility::Json JsonUtility::Write(const V& value)
{
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_integral_v<V>) {
        static_assert(std::numeric_limits<V>::max() <= std::numeric_limits<long long>::max(),
                      "integer fields are at most 64-bit signed");
        return static_cast<long long>(value);
    } else if constexpr (std::is_enum_v<V>) {
        return Write(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (IsVector<V>::value) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(Write(item));
        return array;
    } else if constexpr (IsOptional<V>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else {
        static_assert(IsRecord<V>, "unsupported JSON field type");
        Json object = Json::object();
        Writer writer(object);
        // Visit is one member template for reading and writing; the writer only reads the fields.
        const_cast<V&>(value).Visit(writer);
        return object;
    }
}

template <typename V>
bool JsonUtility::Read(const Json& json, V& value, const std::string& path, Unfit& unfit)
{
    if constexpr (std::is_same_v<V, bool>) {
        if (!json.is_boolean())
            return false;
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!json.is_string())
            return false;
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<V, float>) {
        return ReadFloat(json, value);
    } else if constexpr (std::is_integral_v<V>) {
        static_assert(std::numeric_limits<V>::max() <= std::numeric_limits<long long>::max(),
                      "integer fields are at most 64-bit signed");
        const auto number = ReadInteger(json, std::numeric_limits<V>::min(), std::numeric_limits<V>::max());
        if (!number)
            return false;
        value = static_cast<V>(*number);
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        auto raw = static_cast<std::underlying_type_t<V>>(value);
        if (!Read(json, raw, path, unfit))
            return false;
        value = static_cast<V>(raw);
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (!json.is_array())
            return false;
        V items;
        items.reserve(json.size());
        for (const auto& element : json) {
            const std::string elementPath = path + "[" + std::to_string(items.size()) + "]";
            typename V::value_type item{};
            if (!Read(element, item, elementPath, unfit))
                unfit.push_back(elementPath);
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (IsOptional<V>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename V::value_type inner{};
        if (!Read(json, inner, path, unfit))
            return false;
        value = std::move(inner);
        return true;
    } else {
        static_assert(IsRecord<V>, "unsupported JSON field type");
        if (!json.is_object())
            return false;
        Reader reader(json, path, unfit);
        value.Visit(reader);
        return true;
    }
}
