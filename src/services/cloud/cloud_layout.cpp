/*
 * Lays out the cloud page: a picture, the last saved time, a note, and the save and load buttons,
 * with a slot service that keeps its data in a folder.
 */
#include "platform/games/slot_folder.h"
#include "services/cloud/cloud.h"
#include "ui/kit/kit.h"

Cloud& BuildCloudPage(Node& page) {
    auto& cloud = page.Add<Cloud>();
    // `Cloud` uses this pointer without a null check, so it is set before the buttons can call for
    // it.
    cloud.cloudOS = &page.Add<SlotFolder>(SavedGamesFolder());
    kit::Picture(page, "image_cloud", {.at = {0, 186}, .size = {250, 250}, .art = "ui/icons#cloud"});
    // Has no term of its own, as `CallCloud` fills it in.
    cloud.txt_lastSavedTime = &kit::Label(page, "txt_lastSavedTime",
                                          {.at = {0, 28}, .size = {552, 56}, .fontSize = 26, .color = theme::GOLD});
    kit::Label(
        page, "txt_cloudNote",
        {.at = {0, -78}, .size = {540, 120}, .term = "CloudNote", .fontSize = 22, .color = theme::LILAC, .wrap = true});
    kit::Button(
        page, "btn_save",
        {.at = {-142, -246}, .size = {268, 104}, .term = "CloudSave", .icon = "ui/icons#cloudUp", .fontSize = 28})
        .onClick.Add(cloud, [&cloud] { cloud.OnClickCloudSave(); });
    kit::Button(page, "btn_load",
                {.at = {142, -246},
                 .size = {268, 104},
                 .term = "CloudLoad",
                 .icon = "ui/icons#cloudDown",
                 .tone = Tone::Premium,
                 .fontSize = 28})
        .onClick.Add(cloud, [&cloud] { cloud.OnClickCloudLoad(); });
    return cloud;
}
