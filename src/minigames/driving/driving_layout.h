#pragma once

class DriveGameMgr;
class DriveInGame;
class Node;
struct DriveArea;

/// The driving game in the parking lot's driving area: the three selection popups, and the run above them.
DriveGameMgr& BuildDriveGame(const DriveArea& area);

// Shared by the driving game's layout files only.
DriveInGame& BuildDriveRun(Node& driveArea, DriveGameMgr& mgr);
void BuildDriveSelection(DriveGameMgr& mgr);
void BuildRunPopups(Node& panel, DriveInGame& run);
