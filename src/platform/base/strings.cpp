/*
 * Formats and parses numbers and takes text apart or rewrites it, without shared state. Both
 * parsers go through one template that insists on using up the whole text, and both fixed-decimal
 * forms go through one helper that cleans up negative zero.
 */
#include "platform/base/strings.h"

#include <fmt/core.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// `from_chars` skips no leading spaces and takes no plus sign. "12x" stops before the end and an
// overflow sets the error, so both give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Fixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A small negative can round to zero: -0.04 with one decimal prints as "-0.0", and the sign is
    // dropped.
    const bool negativeZero = text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos;
    return negativeZero ? text.substr(1) : text;
}

}  // namespace

std::string D2(int value) {
    // The width includes the sign, so a negative number needs 3: -7 becomes "-07".
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

std::string F1(double value) {
    return Fixed(value, 1);
}

std::string F2(double value) {
    return Fixed(value, 2);
}

std::string NumberText(double value) {
    // The comparison also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

double RoundToEven(double value) {
    return std::nearbyint(value);
}

std::string Indexed(std::string_view stem, int index) {
    return std::string(stem) + std::to_string(index);
}

std::string Indexed(std::string_view stem, int first, int second) {
    return Indexed(stem, first) + '_' + std::to_string(second);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` is found at every position, so the loop would never end.
    if (what.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" does not match its
    // own output.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece means that empty text gives one empty string. Adjacent separators
    // give empty pieces too: "a,,b" becomes "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (c < 128 && (std::isalnum(c) || c == '-' || c == '_' || c == '.')) {
            escaped += static_cast<char>(c);
        } else {
            escaped += c == ' ' ? "+" : fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int ones = std::countl_one(lead);
        // The count of leading one bits gives the length. 0xE2 has three, so its low 4 bits are
        // kept and two more bytes are expected.
        char32_t code = lead & (0x7F >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        // Replaces a sequence cut short, a stray continuation byte or an impossible lead. The byte
        // that broke a sequence has not been consumed, so it is decoded in its own right.
        decoded += missing > 0 || ones == 1 || ones > 4 ? U'\uFFFD' : code;
    }
    return decoded;
}
