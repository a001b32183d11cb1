#pragma once

class Node;
class SceneMain;
class UIMgr;

/// The street with its characters, speech bubbles and tap effects.
Node& BuildStage(SceneMain& screen, UIMgr& ui, Node& parent);
