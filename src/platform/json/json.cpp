/*
 * Converts between Json and the document type of the nlohmann library, which does the parsing and
 * writing. Parse turns every failure into an empty result with a reason, and Load turns that into
 * a FatalError. The readers hand out references, to the held value or to a shared empty one.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

using Document = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 32;
// Just below 2^53, up to which a double holds every whole number exactly.
constexpr double MAX_EXACT_WHOLE = 9e15;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array items;
        for (const auto& item : document) items.push_back(FromDocument(item));
        return items;
    }
    if (document.is_null()) return {};
    Json::Object members;
    for (const auto& [key, member] : document.items()) members.emplace_back(key, FromDocument(member));
    return members;
}

Document ToDocument(const Json& json) {
    if (json.IsNull()) return nullptr;
    if (json.IsBool()) return json.Bool();
    if (json.IsString()) return json.String();
    if (json.IsNumber()) {
        const double number = json.Number();
        // So 3.0 is written as 3, while 2.5 and 1e16 stay doubles.
        const bool whole = number == std::trunc(number) && std::abs(number) < MAX_EXACT_WHOLE;
        return whole ? Document(static_cast<int64_t>(number)) : Document(number);
    }
    Document document = json.IsArray() ? Document::array() : Document::object();
    // Only one of the two loops has anything to do, since Items is empty for an object and Members
    // for an array. Of members with the same key, the last value wins.
    for (const Json& item : json.Items()) document.push_back(ToDocument(item));
    for (const auto& [key, member] : json.Members()) document[key] = ToDocument(member);
    return document;
}

// Called during parsing; the exception leaves through the parser and is caught in Parse. The limit
// also bounds the recursion of FromDocument.
bool RefuseDepth(int depth, Document::parse_event_t, Document&) {
    if (depth > MAX_DEPTH) throw std::length_error("nested too deeply");
    return true;
}

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return FromDocument(Document::parse(text, RefuseDepth));
    } catch (const std::exception& fault) {
        const std::string_view reason = fault.what();
        const size_t prefixEnd = reason.find("] ");
        // The library's messages start with a tag, as in "[json.exception.parse_error.101] parse
        // error", which is cut off here. The message of RefuseDepth has none and stays whole.
        if (error) *error = prefixEnd == std::string_view::npos ? reason : reason.substr(prefixEnd + 2);
        return std::nullopt;
    }
}

Json Json::Load(const std::string& path) {
    std::string error;
    if (auto json = Parse(ReadRequiredFile(path), &error)) return std::move(*json);
    throw FatalError(path + ": " + error);
}

std::string Json::Write() const {
    // Writes one line and leaves letters beyond ASCII as they are. Invalid UTF-8 becomes the
    // replacement character instead of an exception.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

int Json::Int(int fallback) const {
    // Clamped before the cast, which is undefined for a double out of range: 1e12 gives
    // 2147483647, and -2.7 gives -2.
    return static_cast<int>(std::clamp<double>(Number(fallback), INT_MIN, INT_MAX));
}

const std::string& Json::String() const {
    return GetOrEmpty<std::string>(value);
}

const Json::Array& Json::Items() const {
    return GetOrEmpty<Array>(value);
}

const Json::Object& Json::Members() const {
    return GetOrEmpty<Object>(value);
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    // A linear search that takes the first match. Anything but an object has no members, so
    // chained look-ups end in null.
    const auto member = std::ranges::find(Members(), key, &Object::value_type::first);
    return member == Members().end() ? null : member->second;
}
