#pragma once

#include "support/game_test.h"
#include "ui/ui_mgr.h"

/// A game started on the town map.
class TownVisitTest : public GameTest {
protected:
    void StartInTown(std::string_view setUp = "") {
        StartAfterIntro(setUp);
        Play("tap tab_town\nwait 0.5");
    }

    /// Asks at the map, from the main screen if need be, and sits through the entry story when one plays.
    void Enter(std::string_view building) {
        if (!UIMgr::Instance().IsTownShown()) Play("tap tab_town");
        Play("tap map_" + std::string(building) + "\ntap enterMenu/btn_yes\nwait 0.5");
        SkipEntryStory();
    }

    void SkipEntryStory() {
        for (Node* skip : Matches("townCartoon/btn_skip")) {
            if (skip->IsShown()) Play("tap townCartoon/btn_skip\nwait 0.3");
        }
    }
};
