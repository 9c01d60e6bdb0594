#pragma once

#include "engine/anim/AnimationFileError.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

// Reading of the animation files: each value is read through a place that remembers where it is
// in its file, so every complaint names the file and the member.
class AnimationJson
{
public:
    using Json = nlohmann::ordered_json;

    // The whole file; unreadable files, text that is not JSON and nesting deeper than any animation
    // file needs are refused.
    static Json ReadFile(const std::filesystem::path& file, const std::string& shownName);
    static Json Parse(std::string_view text, const std::string& shownName);

    class Place
    {
    public:
        Place(const Json& value, std::string file, std::string path = {})
            : _value(value), _file(std::move(file)), _path(std::move(path))
        {}

        const Json& value() const { return _value; }
        const std::string& path() const { return _path; }
        bool Has(const std::string& key) const { return _value.is_object() && _value.contains(key); }
        Place operator[](const std::string& key) const;
        Place operator[](size_t index) const;
        size_t size() const { return _value.size(); }

        [[noreturn]] void Fail(std::string_view problem) const;
        const Place& ExpectObject() const;
        const Place& ExpectArray() const;
        std::string String() const;
        float Number() const;
        bool Bool() const;
        // [x, y, z]
        Vector3 Vector() const;

        // A member that may be missing.
        float Number(const std::string& key, float fallback) const;
        bool Bool(const std::string& key, bool fallback) const;
        std::string String(const std::string& key, const std::string& fallback) const;

    private:
        const Json& _value;
        std::string _file;
        std::string _path;
    };
};
