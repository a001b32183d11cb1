#pragma once

#include <string>
#include <vector>

#include "town/venues/venue.h"

class Text;

/// A line of an academy file and its answer, shown as they stand.
struct Element {
    std::string dialog;
    std::string answer;
};

/// The gags or the conversations: Korean texts, offered only in Korean.
struct jsonData {
    std::vector<Element> elementList;

    /// Throws a FatalError when the file is missing or faulty, or holds no line.
    static jsonData Load(const std::string& path);
};

/// Three lessons, one a visit: a gag and its answer, a wise saying, or a line and its reply. The lesson's own pages
/// play while the text it drew stays on the board.
class SceneTown_TodayAcademy : public Venue {
public:
    enum Lesson { GAG, WISE_SAYING, CONVERSATION };
    static constexpr int KOREAN_WISE_SAYINGS = 94;
    static constexpr int WISE_SAYINGS = 10;

    Button* btn_gag = nullptr;
    Button* btn_wiseSaying = nullptr;
    Button* btn_conversation = nullptr;
    /// Holds the question and the answer.
    Node* board = nullptr;
    Text* txt_question = nullptr;
    Text* txt_answer = nullptr;

    SceneTown_TodayAcademy() : Venue(eTOWN_MENU::todayAcademy) {}
    void Init() override;
    void SetButton() override;
    void ShowMenu() override;
    void OnShow() override;

private:
    void SetEnter();
    void SetCartoon() override;
    void OnClickNext() override;
    void Choose(int lesson);
    void ButtonSetActive(bool shown);
    void SelectRandDialog(int buttonIndex);
    static void Ask(const jsonData& lessons, Text& question, Text& answer);
    int LessonPageCount() const;

    jsonData gagJsonData;
    jsonData conversationJsonData;
    /// 0 before the first page, 1 once it is shown.
    int state = 0;
    int pressButtonIndex = GAG;
    int dialogIndex = 0;
    bool randDialogCheck = false;
};
