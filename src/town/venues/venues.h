#pragma once

class SceneTown;

/// Lays out the venues and gives them to the town.
void BuildVenues(SceneTown& town);
