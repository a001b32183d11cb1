#pragma once

#include "core/records/data_item.h"
#include "ui/countdown.h"

/// The cover of an ad button that makes a player without ads wait. It keeps itself up to date, shown or not.
class CooltimeObject : public Component {
public:
    CooltimeObject(eNO_ADS_COOLTIME type, CountdownCover cover);

    /// Draws every cover from its slot's wait.
    static inline Event<> RefreshAll;

private:
    eNO_ADS_COOLTIME _type;
    CountdownCover cover;
};

/// Lays the slot's cover on a button; nothing more is needed. Call it once the button has all its content.
CooltimeObject& BuildCooltimeCover(Button& button, eNO_ADS_COOLTIME slot);
