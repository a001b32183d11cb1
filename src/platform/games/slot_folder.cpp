/*
 * Keeps saved-games slots as files in a folder, standing in for an online service. Each slot is a
 * file of bytes with a metadata file beside it, named with a further suffix. The three operations
 * do their file work at once, within the call, and only the answer waits: `Complete` posts it to
 * the mailbox, which `Engine::Frame` delivers. A refused or failed operation answers with an empty
 * result.
 */
#include "platform/games/slot_folder.h"

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/mailbox.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/engine/engine.h"
#include "platform/json/json.h"

namespace {

constexpr const char* INFO_SUFFIX = ".json";
/// The metadata is a description and a time.
constexpr size_t MAX_INFO_BYTES = 1 << 12;

/// A slot's name is one plain file name, so that it cannot reach outside the folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

DateTime UtcNow() {
    return DateTime{Device::Instance().UnixTime()};
}

}  // namespace

bool SlotFolder::IsReachable() const {
    return !Device::Instance().AreServicesCutOff();
}

// A step fails when it is listed in `failing`, or when the device's services are cut off, which
// fails them all.
bool SlotFolder::Fails(Step step) const {
    return failing.contains(step) || !IsReachable();
}

template <class Result>
void SlotFolder::Complete(const Owner& owner, Completion<Result> done, std::optional<Result> result) {
    // Posting keeps the promise that `done` is not called from within the operation itself. The
    // owner's guard drops the call if the owner is gone by the time of delivery.
    Mailbox::Instance().Post(
        Guard(owner.Guard([done = std::move(done), result = std::move(result)] { done(std::move(result)); })));
}

void SlotFolder::OpenSlot(const Owner& owner, const std::string& name, Completion<SlotInfo> done) {
    Complete(owner, std::move(done), Fails(Step::Open) || !IsPlainName(name) ? std::nullopt : ReadInfo(name));
}

void SlotFolder::CommitSlot(const Owner& owner, const SlotInfo& slot, std::string bytes, Completion<SlotInfo> done) {
    const bool refused = Fails(Step::Commit) || !IsPlainName(slot.name);
    Complete(owner, std::move(done), refused ? std::nullopt : Write(slot, bytes));
}

void SlotFolder::ReadSlot(const Owner& owner, const SlotInfo& slot, Completion<std::string> done) {
    const bool refused = Fails(Step::Read) || !IsPlainName(slot.name);
    Complete(owner, std::move(done), refused ? std::nullopt : ReadFile(PathOf(slot.name), MAX_BYTES));
}

// A missing slot is no failure: it comes back with `hasBytes` false and `MIN_DATE`. Metadata that
// is lost or cannot be parsed costs only the description and the time, and the bytes can still be
// read.
std::optional<SlotInfo> SlotFolder::ReadInfo(const std::string& name) const {
    std::error_code error;
    // With an error code, a missing file does not throw. A file over `MAX_BYTES` counts as having
    // no bytes, since `ReadSlot` reads under the same limit.
    const auto size = std::filesystem::file_size(PathOf(name), error);
    SlotInfo info{.name = name, .hasBytes = FileExists(PathOf(name)) && !error && size <= MAX_BYTES};
    if (!info.hasBytes) return info;
    const auto text = ReadFile(PathOf(name) + INFO_SUFFIX, MAX_INFO_BYTES);
    const auto json = text ? Json::Parse(*text) : std::nullopt;
    if (!json || !json->IsObject()) return info;
    info.description = (*json)["description"].String();
    info.lastModified = ParseDate((*json)["lastModified"].String()).value_or(MIN_DATE);
    return info;
}

// Of the given slot only the name and the description are used; the time is the device's own, now.
std::optional<SlotInfo> SlotFolder::Write(const SlotInfo& slot, const std::string& bytes) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    SlotInfo written{.name = slot.name, .description = slot.description, .hasBytes = true, .lastModified = UtcNow()};
    const Json info(
        Json::Object{{"description", written.description}, {"lastModified", DateText(written.lastModified)}});
    // The metadata goes first and is put back if the bytes fail, so that a failed commit leaves the slot as it was.
    const std::string infoPath = PathOf(slot.name) + INFO_SUFFIX;
    // Must be read before the next write replaces it.
    const std::optional<std::string> previousInfo = ReadFile(infoPath, MAX_INFO_BYTES);
    if (!WriteFileAtomically(infoPath, info.Write())) return std::nullopt;
    if (WriteFileAtomically(PathOf(slot.name), bytes)) return written;
    if (previousInfo) {
        WriteFileAtomically(infoPath, *previousInfo);
    } else {
        // There was no earlier metadata to put back, so the new file goes, rather than describe
        // bytes that were never written.
        std::filesystem::remove(infoPath, error);
    }
    return std::nullopt;
}

std::string SavedGamesFolder() {
    const std::string& chosen = Settings::Text("cloudFolder");
    return chosen.empty() ? Engine::Instance().DataFolder() + "/cloud" : chosen;
}
