#pragma once

class Node;
class ParkingGameUI;

/// The parking game, in the parking lot's game view; its result popup goes to the overlays.
ParkingGameUI& BuildParkingGame(Node& view, Node& overlays, Node& lot);
