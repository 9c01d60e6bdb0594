/*
 * Parses a whole text into a JSON tree once and then hands out Places, light cursors that point
 * into it. Each step with operator[] checks the container and extends the path, so a failure deep
 * inside can name its exact spot. Type checks, range checks and missing members all end in Fail,
 * which builds the one message format. A Place owns neither the value nor the file name, so the
 * JsonFile behind it has to stay alive.
 */
#include "engine/storage/JsonFile.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

// Far beyond the nesting of any data file; deeper text would only exhaust the stack.
constexpr int kMaxDepth = 64;

// Place holds an untyped pointer so that the header needs no JSON library. Only the address of a
// Json may be passed here.
const Json& Of(const void* value)
{
    return *static_cast<const Json*>(value);
}

std::string LineAndColumn(std::string_view text, size_t byte)
{
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return Format("line {0}, column {1}", static_cast<int>(line), static_cast<int>(column));
}
} // namespace

// Lives on the heap so that moving a JsonFile leaves name and json at their addresses and existing
// Places stay valid.
struct JsonFile::Document
{
    std::string name;
    Json json;
};

JsonFile::JsonFile(std::unique_ptr<Document> document) : _document(std::move(document)) {}
// Defined here, where Document is complete, as the unique_ptr must be able to delete it.
JsonFile::JsonFile(JsonFile&&) noexcept = default;
JsonFile::~JsonFile() = default;

JsonFile JsonFile::Read(const std::filesystem::path& file, const std::string& shownName)
{
    // Binary mode keeps line ends untranslated. An empty file opens well but is refused by Parse.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw JsonFileError(shownName + ": the file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), shownName);
}

JsonFile JsonFile::Parse(std::string_view text, const std::string& shownName)
{
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // Stays set once it is true, so everything after the first too-deep value is discarded as
        // well.
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    const auto refuseDepth = [&] {
        return JsonFileError(Format("{0}: nested deeper than {1} levels", shownName, kMaxDepth));
    };
    auto document = std::make_unique<Document>();
    document->name = shownName;
    try {
        document->json = Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::parse_error& error) {
        if (tooDeep)
            throw refuseDepth();
        // The parser counts the byte after the one it could not read.
        const size_t at = error.byte > 0 ? error.byte - 1 : 0;
        throw JsonFileError(shownName + ": " + LineAndColumn(text, at) + ": not valid JSON");
    }
    // Discarding values is no parse error, so the parser can succeed with a tree that lacks parts.
    // This check keeps such a tree from being returned.
    if (tooDeep)
        throw refuseDepth();
    return JsonFile(std::move(document));
}

JsonFile::Place JsonFile::root() const
{
    return Place(&_document->json, &_document->name, {});
}

JsonFile::Place JsonFile::Place::operator[](const std::string& key) const
{
    ExpectObject();
    const Json& object = Of(_value);
    // Paths grow like bones, then bones[2], then bones[2].name; a member of the top level gets no
    // leading dot.
    const std::string path = _path.empty() ? key : _path + "." + key;
    const auto found = object.find(key);
    if (found == object.end())
        Place(_value, _file, path).Fail("missing");
    return Place(&*found, _file, path);
}

JsonFile::Place JsonFile::Place::operator[](size_t index) const
{
    ExpectArray();
    const std::string path = Format("{0}[{1}]", _path, static_cast<int>(index));
    // The library does not check the index of a constant array, so it has to be checked before the
    // access below.
    if (index >= Of(_value).size())
        Place(_value, _file, path).Fail("missing");
    return Place(&Of(_value)[index], _file, path);
}

bool JsonFile::Place::Has(const std::string& key) const
{
    // False for anything that is not an object, so the getters with a fallback return it there
    // too.
    return IsObject() && Of(_value).contains(key);
}

size_t JsonFile::Place::size() const
{
    // Not limited to arrays: the library gives 0 for null and 1 for a single text or number, which
    // is why ExpectSize tests IsArray first.
    return Of(_value).size();
}

std::vector<std::string> JsonFile::Place::Keys() const
{
    ExpectObject();
    std::vector<std::string> keys;
    for (const auto& item : Of(_value).items())
        keys.push_back(item.key());
    return keys;
}

bool JsonFile::Place::IsObject() const
{
    return Of(_value).is_object();
}

bool JsonFile::Place::IsArray() const
{
    return Of(_value).is_array();
}

bool JsonFile::Place::IsString() const
{
    return Of(_value).is_string();
}

void JsonFile::Place::Fail(std::string_view problem) const
{
    throw JsonFileError(*_file + ": " + (_path.empty() ? std::string("top level") : _path) + ": " +
                        std::string(problem));
}

const JsonFile::Place& JsonFile::Place::ExpectObject() const
{
    if (!IsObject())
        Fail("an object is needed");
    return *this;
}

const JsonFile::Place& JsonFile::Place::ExpectArray() const
{
    if (!IsArray())
        Fail("a list is needed");
    return *this;
}

const JsonFile::Place& JsonFile::Place::ExpectSize(size_t count, std::string_view problem) const
{
    return ExpectSize(count, count, problem);
}

const JsonFile::Place& JsonFile::Place::ExpectSize(size_t least, size_t most, std::string_view problem) const
{
    if (!IsArray() || size() < least || size() > most)
        Fail(problem);
    return *this;
}

std::string JsonFile::Place::String() const
{
    if (!IsString())
        Fail("a text is needed");
    return Of(_value).get<std::string>();
}

float JsonFile::Place::Number() const
{
    if (!Of(_value).is_number())
        Fail("a number is needed");
    const double number = Of(_value).get<double>();
    // Checked as a double before narrowing; the limit lies well inside the range of float.
    if (!std::isfinite(number) || std::abs(number) > 1e30)
        Fail("the number is out of range");
    return static_cast<float>(number);
}

bool JsonFile::Place::Bool() const
{
    if (!Of(_value).is_boolean())
        Fail("true or false is needed");
    return Of(_value).get<bool>();
}

Vector3 JsonFile::Place::Vector() const
{
    ExpectSize(3, "three numbers are needed");
    // Braces evaluate from left to right, so the first bad entry is the one reported, for example
    // as position[1].
    return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

float JsonFile::Place::Number(const std::string& key, float fallback) const
{
    // The fallback covers only an absent member. One that is present with the wrong type, null
    // included, still fails.
    return Has(key) ? (*this)[key].Number() : fallback;
}

bool JsonFile::Place::Bool(const std::string& key, bool fallback) const
{
    return Has(key) ? (*this)[key].Bool() : fallback;
}

std::string JsonFile::Place::String(const std::string& key, const std::string& fallback) const
{
    return Has(key) ? (*this)[key].String() : fallback;
}
