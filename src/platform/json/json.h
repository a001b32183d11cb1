#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A JSON value. Objects keep the order of their members.
/// Reading is forgiving, so that shipped data needs no ceremony: a missing member is null and a value of another
/// type gives the fallback. Check outside input with the `Is` tests first.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(double(number)) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    /// Nothing for a text that is not JSON or is nested absurdly deep; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Throws a FatalError that names the file when it is missing or faulty.
    static Json Load(const std::string& path);
    std::string Write() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsNumber() const { return std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }
    bool HasTypeOf(const Json& other) const { return value.index() == other.value.index(); }

    bool Bool(bool fallback = false) const { return IsBool() ? std::get<bool>(value) : fallback; }
    double Number(double fallback = 0) const { return IsNumber() ? std::get<double>(value) : fallback; }
    float Float(float fallback = 0) const { return static_cast<float>(Number(fallback)); }
    /// Truncated, and brought into the range of an int.
    int Int(int fallback = 0) const;
    const std::string& String() const;
    const Array& Items() const;
    const Object& Members() const;
    const Json& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value;
};
