/*
 * Turns text into JSON and then into checked values, raising AnimationFileError with the place of
 * the problem. Parse reports syntax errors by line and column; after that a Place walks the tree,
 * each index step adding to its path, and the typed getters check the kind of a value before they
 * read it. A Place only refers to its JSON value, so the parsed document must outlive it.
 */
#include "engine/anim/detail/AnimationJson.h"

#include "engine/core/Format.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
// Far beyond the nesting of any clip or controller; deeper text would only exhaust the stack.
constexpr int kMaxDepth = 64;

// Counts bytes, not characters, so a two-byte UTF-8 letter moves the column by two.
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

AnimationJson::Json AnimationJson::ReadFile(const std::filesystem::path& file, const std::string& shownName)
{
    // Binary mode keeps the bytes as they are in the file, so error positions fit.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw AnimationFileError(shownName + ": the file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), shownName);
}

AnimationJson::Json AnimationJson::Parse(std::string_view text, const std::string& shownName)
{
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            tooDeep = true;
        // Returning false makes the parser drop the value, not stop, so the flag keeps the reason
        // until parsing ends.
        return !tooDeep;
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), limitDepth);
        if (tooDeep)
            throw AnimationFileError(Format("{0}: nested deeper than {1} levels", shownName, kMaxDepth));
        return parsed;
    } catch (const Json::parse_error& error) {
        // Checked first, so text that goes too deep before it breaks is reported as too deep.
        if (tooDeep)
            throw AnimationFileError(Format("{0}: nested deeper than {1} levels", shownName, kMaxDepth));
        // The parser counts the byte after the one it could not read.
        throw AnimationFileError(shownName + ": " + LineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0) +
                                 ": not valid JSON");
    }
}

AnimationJson::Place AnimationJson::Place::operator[](const std::string& key) const
{
    ExpectObject();
    const auto found = _value.find(key);
    const std::string path = _path.empty() ? key : _path + "." + key;
    // The error is raised on a place that has the missing member's path, such as "layers[0].name",
    // so it names the member and not its parent.
    if (found == _value.end())
        Place(_value, _file, path).Fail("missing");
    return Place(*found, _file, path);
}

AnimationJson::Place AnimationJson::Place::operator[](size_t index) const
{
    ExpectArray();
    const std::string path = Format("{0}[{1}]", _path, static_cast<int>(index));
    if (index >= _value.size())
        Place(_value, _file, path).Fail("missing");
    return Place(_value[index], _file, path);
}

void AnimationJson::Place::Fail(std::string_view problem) const
{
    throw AnimationFileError(_file + ": " + (_path.empty() ? std::string("top level") : _path) + ": " +
                             std::string(problem));
}

const AnimationJson::Place& AnimationJson::Place::ExpectObject() const
{
    if (!_value.is_object())
        Fail("an object is needed");
    return *this;
}

const AnimationJson::Place& AnimationJson::Place::ExpectArray() const
{
    if (!_value.is_array())
        Fail("a list is needed");
    return *this;
}

std::string AnimationJson::Place::String() const
{
    if (!_value.is_string())
        Fail("a text is needed");
    return _value.get<std::string>();
}

float AnimationJson::Place::Number() const
{
    if (!_value.is_number())
        Fail("a number is needed");
    const double number = _value.get<double>();
    // The limit lies below the largest float, about 3.4e38, so the cast cannot overflow.
    if (!std::isfinite(number) || std::abs(number) > 1e30)
        Fail("the number is out of range");
    return static_cast<float>(number);
}

bool AnimationJson::Place::Bool() const
{
    if (!_value.is_boolean())
        Fail("true or false is needed");
    return _value.get<bool>();
}

Vector3 AnimationJson::Place::Vector() const
{
    if (!_value.is_array() || _value.size() != 3)
        Fail("three numbers are needed");
    return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

float AnimationJson::Place::Number(const std::string& key, float fallback) const
{
    // The fallback stands in only when the member is absent or this value is no object; a present
    // member of the wrong kind, null included, still fails. The two getters below do the same.
    return Has(key) ? (*this)[key].Number() : fallback;
}

bool AnimationJson::Place::Bool(const std::string& key, bool fallback) const
{
    return Has(key) ? (*this)[key].Bool() : fallback;
}

std::string AnimationJson::Place::String(const std::string& key, const std::string& fallback) const
{
    return Has(key) ? (*this)[key].String() : fallback;
}
