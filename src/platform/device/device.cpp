/*
 * Gives the version built into the game, and passes a link to Launch only once its scheme and
 * characters are accepted.
 */
#include "platform/device/device.h"

#include <algorithm>

#include "platform/base/log.h"

std::string Device::AppVersion() {
    return PELLWICK_VERSION;
}

bool Device::OpenUrl(const std::string& url) {
    const bool allowed = url.starts_with("https://") || url.starts_with("mailto:");
    // Unsigned, so that bytes of UTF-8 letters do not count as negative and get refused.
    const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
    if (allowed && plain && Launch(url)) return true;
    Log::Info("could not open the link " + url);
    return false;
}
