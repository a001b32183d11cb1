#pragma once

#include "platform/games/game_services.h"
#include "platform/widgets/text.h"

class BasePopup;

/// The settings' cloud page: when the progress was last saved to the cloud slot, and saving and loading it.
/// While an operation runs, the back key is ignored and a wait popup shows; each operation closes only its own popups.
class Cloud : public Component {
public:
    static constexpr const char* FILENAME = "SAVEGAME";

    SavedGames* cloudOS = nullptr;
    Text* txt_lastSavedTime = nullptr;

    /// Whether the slot service can be reached now. Sends no request.
    bool IsReachable() const { return cloudOS->IsReachable(); }
    /// Shows when the slot was last saved.
    void CallCloud();
    void OnClickCloudSave();
    void OnClickCloudLoad();
    /// The slot's time, which is UTC, as the page shows it.
    static std::string ShownTime(DateTime lastModified);

private:
    void CloudSave();
    void SaveWithLogin();
    void CloudLoad();
    void Save();
    void Load();
    void OnSavedGameFetch(const std::optional<SlotInfo>& slot);
    void OnSavedGameOpendToSave(std::string snapshot, const std::optional<SlotInfo>& slot);
    void OnSavedGameWritten(const std::optional<SlotInfo>& slot);
    void OnSavedGameOpenedToRead(const std::optional<SlotInfo>& slot);
    void OnSavedGameDataRead(const std::optional<std::string>& bytes);
    void SetCloudText(const SlotInfo& slot);
    void Wait(std::string_view term);
    /// Closes the wait popup and lets the back key work again, then shows the message.
    void End(std::string_view messageTerm = {});
};

/// The page's content and its slot service, on `page`.
Cloud& BuildCloudPage(Node& page);
