/*
 * Gives the records typed reading and writing of the store by key. Loading brings whole numbers
 * and doubles into the caller's bounds, and dates travel as text. Saving changes the store without
 * flushing it, which is left to the caller.
 */
#include "core/base_data.h"

#include <algorithm>

#include "platform/store/store.h"

int BaseData::LoadInt(std::string_view key, int defaultValue, Bounds<int> bounds) {
    // The default is clamped as well, so it should lie within the bounds. With bounds of 0 to
    // 99,999,999, a stored 150,000,000 loads as 99,999,999.
    return std::clamp(Store::Instance().GetInt(key, defaultValue), bounds.min, bounds.max);
}

double BaseData::LoadDouble(std::string_view key, double defaultValue, Bounds<double> bounds) {
    return std::clamp(Store::Instance().GetDouble(key, defaultValue), bounds.min, bounds.max);
}

float BaseData::LoadFloat(std::string_view key, float defaultValue) {
    return Store::Instance().GetFloat(key, defaultValue);
}

bool BaseData::LoadBool(std::string_view key, bool defaultValue) {
    return Store::Instance().GetBool(key, defaultValue);
}

std::string BaseData::LoadString(std::string_view key, std::string_view defaultValue) {
    return Store::Instance().GetString(key, defaultValue);
}

DateTime BaseData::LoadDate(std::string_view key, DateTime defaultValue) {
    // Text that does not parse as a date gives the default.
    return ParseDate(LoadString(key, "")).value_or(defaultValue);
}

void BaseData::SaveInt(std::string_view key, int value) {
    Store::Instance().Set(key, value);
}

void BaseData::SaveDouble(std::string_view key, double value) {
    Store::Instance().Set(key, value);
}

void BaseData::SaveFloat(std::string_view key, float value) {
    Store::Instance().Set(key, value);
}

void BaseData::SaveBool(std::string_view key, bool value) {
    Store::Instance().Set(key, value);
}

void BaseData::SaveString(std::string_view key, std::string value) {
    Store::Instance().Set(key, std::move(value));
}

void BaseData::SaveDate(std::string_view key, DateTime value) {
    // Written with DateText, whose form ParseDate must be able to read back in LoadDate.
    SaveString(key, DateText(value));
}

void BaseData::ResetKey(std::string_view key) {
    Store::Instance().Delete(key);
}
