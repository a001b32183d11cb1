#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Number texts never depend on the locale.

/// At least two digits: 7 is "07".
std::string D2(int value);
/// One and two decimals, halves to even.
std::string F1(double value);
std::string F2(double value);
/// At most 15 significant digits and no trailing zeros; from 1e15 on as "1E+15".
std::string NumberText(double value);
/// The nearest whole number, halves to even.
double RoundToEven(double value);
/// A stem and an index, as in terms, store keys and node names: "albaLevel3".
std::string Indexed(std::string_view stem, int index);
/// Two indices joined by "_": "wealthState2_15".
std::string Indexed(std::string_view stem, int first, int second);

/// Nothing unless the whole text is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Replaces every occurrence.
std::string Replace(std::string text, std::string_view what, std::string_view with);
std::vector<std::string> Split(std::string_view text, char separator);
/// Form-style escaping of UTF-8 text: a space becomes "+".
std::string EscapeUrl(std::string_view text);
/// A byte that is not UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
