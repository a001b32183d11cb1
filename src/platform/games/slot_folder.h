#pragma once

#include <set>

#include "platform/games/game_services.h"
#include "platform/scene/component.h"

/// The saved-games slots that ship on a desktop: each is a file of its bytes in one folder, with its metadata beside
/// it. A folder that another program keeps in step between machines carries the slots with it. Nothing is fetched or
/// merged: the file is the one version there is.
class SlotFolder : public Component, public SavedGames {
public:
    enum class Step { Open, Commit, Read };

    explicit SlotFolder(std::string folder) : folder(std::move(folder)) {}

    /// For tests: these steps fail as an unreachable service would, without touching the folder.
    std::set<Step> failing;

    /// Always, unless the device fails even what it answers by itself: the folder needs no network.
    bool IsReachable() const override;
    void OpenSlot(const Owner& owner, const std::string& name, Completion<SlotInfo> done) override;
    /// Replaces the bytes and the metadata, both or neither; the description is the one given.
    void CommitSlot(const Owner& owner, const SlotInfo& slot, std::string bytes, Completion<SlotInfo> done) override;
    void ReadSlot(const Owner& owner, const SlotInfo& slot, Completion<std::string> done) override;

    const std::string& Folder() const { return folder; }

private:
    bool Fails(Step step) const;
    std::optional<SlotInfo> ReadInfo(const std::string& name) const;
    std::optional<SlotInfo> Write(const SlotInfo& slot, const std::string& bytes) const;
    std::string PathOf(const std::string& name) const { return folder + "/" + name; }
    template <class Result>
    void Complete(const Owner& owner, Completion<Result> done, std::optional<Result> result);

    std::string folder;
};

/// The setting `cloudFolder`, or else the data folder's "cloud".
std::string SavedGamesFolder();
