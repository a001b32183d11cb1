/*
 * Saves the game's progress to one cloud slot and loads it back, showing a wait popup while either
 * runs. An operation starts with `Wait`, passes through the slot service's callbacks and leaves by
 * `End`, whichever step fails; a successful load restarts the game instead. An empty optional from
 * the service means failure. Saving first tries to log the player in, while loading without a
 * login just fails.
 */
#include "services/cloud/cloud.h"

#include "platform/base/log.h"
#include "platform/clock/clock.h"
#include "platform/lang/languages.h"
#include "services/account/account_mgr.h"
#include "services/cloud/cloud_parser.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup.h"

namespace {

/// The slot's time is shown in the zone of the game's first players.
constexpr auto SHOWN_ZONE_OFFSET = std::chrono::hours(9);
constexpr const char* CLOUD_SPRITE = "ui/icons#cloud";

bool IsLogin() {
    return AccountMgr::Instance().IsLogin();
}

BasePopup& WaitPopup() {
    return *Popup::Instance().systemPopup;
}

}  // namespace

std::string Cloud::ShownTime(DateTime lastModified) {
    // A slot saved at 20:00 UTC on the 3rd is shown as 05:00 on the 4th.
    return GeneralDateText(lastModified + SHOWN_ZONE_OFFSET);
}

void Cloud::CallCloud() {
    Wait("CloudInfoLoading");
    // Without a login the page shows the same text as for a slot with no save.
    if (!IsLogin()) return OnSavedGameFetch(std::nullopt);
    cloudOS->OpenSlot(*this, FILENAME, [this](const std::optional<SlotInfo>& slot) { OnSavedGameFetch(slot); });
}

void Cloud::OnSavedGameFetch(const std::optional<SlotInfo>& slot) {
    if (!slot || slot->name != FILENAME || !slot->hasBytes) {
        txt_lastSavedTime->Set(Tr("CloudNoSaveData"));
    } else if (slot->lastModified == MIN_DATE) {
        // The snapshot loads all the same.
        txt_lastSavedTime->Set(Tr("CloudSavedAtUnknownTime"));
    } else {
        Log::Info("FileName : " + slot->name);
        Log::Info("LastModifiedTimestamp : " + DateText(slot->lastModified));
        Log::Info("Description : " + slot->description);
        SetCloudText(*slot);
    }
    // No term is passed: the result stands on the page itself, so no message pops up.
    End();
}

void Cloud::OnClickCloudSave() {
    Popup::Instance().ShowUsePopup(Tr("CloudSaveWarning"));
    Popup::AddOnTouchEvent(*this, [this] { CloudSave(); });
}

void Cloud::OnClickCloudLoad() {
    Popup::Instance().ShowUsePopup(Tr("CloudLoadWarning"));
    Popup::AddOnTouchEvent(*this, [this] { CloudLoad(); });
}

void Cloud::CloudSave() {
    Popup::Instance().usePopup->Close();
    if (IsLogin()) return Save();
    // The callback is told nothing of the outcome, so `SaveWithLogin` asks for the login state
    // again.
    AccountMgr::Instance().Login(Guard([this] { SaveWithLogin(); }), false);
}

void Cloud::SaveWithLogin() {
    if (IsLogin()) return Save();
    Popup::Instance().ShowDefaultPopup(CLOUD_SPRITE, Tr("CloudSaveFailed"));
}

void Cloud::Save() {
    Wait("CloudSaving");
    if (!IsLogin()) return End("CloudSaveFailed");
    // The snapshot is taken before the slot is opened, so it holds the progress of this moment and
    // not of the callback. `mutable` lets the callback move the text out, which works for one
    // call.
    cloudOS->OpenSlot(*this, FILENAME, [this, snapshot = CloudParser::SetCloudeParseData()](const auto& slot) mutable {
        OnSavedGameOpendToSave(std::move(snapshot), slot);
    });
}

void Cloud::OnSavedGameOpendToSave(std::string snapshot, const std::optional<SlotInfo>& slot) {
    if (!slot) {
        Log::Info("OnSavedGameOpendToSave Fail");
        return End("CloudSaveFailed");
    }
    Log::Info("OnSavedGameOpendToSave Success, " + std::to_string(snapshot.size()) + " bytes");
    // The slot arrives as const, so a copy carries the new description to the commit.
    SlotInfo changed = *slot;
    changed.description = "Saved at " + GeneralDateText(Clock::LocalNow());
    cloudOS->CommitSlot(*this, changed, std::move(snapshot),
                        [this](const std::optional<SlotInfo>& written) { OnSavedGameWritten(written); });
}

void Cloud::OnSavedGameWritten(const std::optional<SlotInfo>& slot) {
    if (!slot) {
        Log::Info("Save Fail");
        return End("CloudSaveFailed");
    }
    Log::Info("Save Success : " + slot->name);
    // Shows the time that came back with the written slot, not the local clock's.
    SetCloudText(*slot);
    End("CloudSaveCompleted");
}

void Cloud::CloudLoad() {
    Popup::Instance().usePopup->Close();
    Load();
}

void Cloud::Load() {
    Wait("CloudLoading");
    if (!IsLogin()) return End("CloudLoadFailed");
    cloudOS->OpenSlot(*this, FILENAME, [this](const std::optional<SlotInfo>& slot) { OnSavedGameOpenedToRead(slot); });
}

void Cloud::OnSavedGameOpenedToRead(const std::optional<SlotInfo>& slot) {
    if (!slot) {
        Log::Info("OnSavedGameOpenedToRead Fail");
        return End("CloudLoadFailed");
    }
    cloudOS->ReadSlot(*this, *slot, [this](const std::optional<std::string>& bytes) { OnSavedGameDataRead(bytes); });
}

void Cloud::OnSavedGameDataRead(const std::optional<std::string>& bytes) {
    // Empty bytes count as a failure, so the parser is not asked about a slot with nothing in it.
    if (!bytes || bytes->empty()) {
        Log::Info("Load Fail");
        return End("CloudLoadFailed");
    }
    Log::Info("Data To Byte : " + std::to_string(bytes->size()));
    // A snapshot restarts the game, which ends the wait.
    if (!CloudParser::GetCloudeParseData(*bytes)) {
        Log::Info("Not a snapshot");
        End("CloudLoadFailed");
    }
}

void Cloud::SetCloudText(const SlotInfo& slot) {
    txt_lastSavedTime->Set(Tr("LastSaved:") + ShownTime(slot.lastModified));
}

void Cloud::Wait(std::string_view term) {
    // Stays set until `End`, so every path that returns to the page has to call that, or the back
    // key stays ignored.
    InputMgr::Instance().bSaving = true;
    Popup::Instance().ShowSystemPopup(Tr(term));
}

void Cloud::End(std::string_view messageTerm) {
    // The wait popup goes first, as the message is a popup of its own.
    WaitPopup().Close();
    InputMgr::Instance().bSaving = false;
    if (!messageTerm.empty()) Popup::Instance().ShowDefaultPopup(CLOUD_SPRITE, Tr(messageTerm));
}
