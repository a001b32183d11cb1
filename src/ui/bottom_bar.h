#pragma once

#include "platform/scene/node.h"

class AttendanceRecord;
class Card;
class ChangePosition;
class Option;
class QuestController;

/// The row of buttons along the main screen's bottom. Each closes the top of the stack before it opens its own panel.
class BottomBar : public Component {
public:
    ChangePosition* changePos = nullptr;
    Card* card = nullptr;
    Option* option = nullptr;
    QuestController* quest = nullptr;
    AttendanceRecord* attendanceRecord = nullptr;
    /// The quest badge.
    Node* image_new = nullptr;

    void Init();
    /// Shows the badge while a quest can be claimed. Call it after anything that can finish one.
    void SetActiveQuestText();

    void OnClickCard();
    void OnClickOption();
    void OnClickHouse();
    void OnClickQuest();
    void OnClickAttendanceRecord();
    void OnClickChangePos();

private:
    void finishDateTime();
};

/// Builds the bar under `parent`, and the panels that it opens.
BottomBar& BuildBottomBar(Node& parent, Node& overlays);
