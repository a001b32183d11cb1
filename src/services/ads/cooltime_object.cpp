/*
 * Puts a countdown cover on an ad button and redraws its text from the slot's stored wait whenever
 * the shared refresh event is raised.
 */
#include "services/ads/cooltime_object.h"

#include "core/data_mgr.h"

CooltimeObject::CooltimeObject(eNO_ADS_COOLTIME type, CountdownCover buttonCover) : _type(type), cover(buttonCover) {
    RefreshAll.Add(
        *this, [this] { cover.TextUpdate(DataMgr::Instance().main.dataItem.noadsCooltimes[static_cast<int>(_type)]); });
}

CooltimeObject& BuildCooltimeCover(Button& button, eNO_ADS_COOLTIME slot) {
    const CountdownCover cover = BuildCountdownCover(button);
    return cover._coverObj->Add<CooltimeObject>(slot, cover);
}
