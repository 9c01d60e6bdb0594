#pragma once

#include "engine/math/Vector3.h"
#include "engine/storage/JsonFileError.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Strict reading of the game's data files (models, clips, controllers): every value is reached
// through a JsonPlace that knows where it is, so each complaint is one JsonFileError naming the file
// and the member. Unreadable files, text that is not JSON and nesting deeper than any data file needs
// are refused.
class JsonFile
{
public:
    class Place;

    static JsonFile Read(const std::filesystem::path& file, const std::string& shownName);
    static JsonFile Parse(std::string_view text, const std::string& shownName);

    JsonFile(JsonFile&&) noexcept;
    ~JsonFile();

    Place root() const;

private:
    struct Document;
    explicit JsonFile(std::unique_ptr<Document> document);

    std::unique_ptr<Document> _document;
};

// A value inside a JsonFile, valid while the file lives.
class JsonFile::Place
{
public:
    Place operator[](const std::string& key) const;
    Place operator[](size_t index) const;
    bool Has(const std::string& key) const;
    size_t size() const;
    // An object's member names in file order.
    std::vector<std::string> Keys() const;
    const std::string& path() const { return _path; }

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    const Place& ExpectObject() const;
    const Place& ExpectArray() const;
    // An array of exactly / between that many entries, else Fail(problem).
    const Place& ExpectSize(size_t count, std::string_view problem) const;
    const Place& ExpectSize(size_t least, size_t most, std::string_view problem) const;
    std::string String() const;
    // Finite and within +-1e30.
    float Number() const;
    bool Bool() const;
    // [x, y, z]
    Vector3 Vector() const;

    // Members that may be missing.
    float Number(const std::string& key, float fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;

private:
    friend class JsonFile;
    Place(const void* value, const std::string* file, std::string path)
        : _value(value), _file(file), _path(std::move(path))
    {}

    const void* _value;
    const std::string* _file;
    std::string _path;
};
