#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "platform/clock/date_time.h"

/// The bounds that a stored number is brought into at load.
template <class T>
struct Bounds {
    T min;
    T max;
};

/// For a count or a wait with no limit of its own; leaves room to add to it.
inline constexpr Bounds<int> COUNT_BOUNDS{0, 1'000'000'000};

/// Above every price in the game, and low enough that a thousand such amounts still add up to a finite number.
inline constexpr double MOST_MONEY = 1e305;
/// For an amount of money.
inline constexpr Bounds<double> MONEY_BOUNDS{0, MOST_MONEY};

/// A record: moves some of the game's state between memory and the store. No record flushes.
/// The state manager walks the tree with `Assign`, `Load` and `Init` once, and with `Save` any number of times.
/// An array element's key is `Indexed(key, index)`.
class BaseData {
public:
    virtual ~BaseData() = default;

    /// Finds the scene's components whose state the record keeps.
    virtual void Assign() {}
    /// Runs once every record has loaded.
    virtual void Init() {}
    virtual void Save() {}
    virtual void Load() {}

    static int LoadInt(std::string_view key, int defaultValue, Bounds<int> bounds = {INT_MIN, INT_MAX});
    static double LoadDouble(std::string_view key, double defaultValue, Bounds<double> bounds = {-DBL_MAX, DBL_MAX});
    static float LoadFloat(std::string_view key, float defaultValue);
    static bool LoadBool(std::string_view key, bool defaultValue);
    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static DateTime LoadDate(std::string_view key, DateTime defaultValue);

    static void SaveInt(std::string_view key, int value);
    static void SaveDouble(std::string_view key, double value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveBool(std::string_view key, bool value);
    static void SaveString(std::string_view key, std::string value);
    static void SaveDate(std::string_view key, DateTime value);
    static void ResetKey(std::string_view key);
};
