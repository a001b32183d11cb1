#pragma once

#include <optional>
#include <string>
#include <vector>

/// One cartoon kind's unlock flags, 1 for unlocked.
struct IsUnlockCartoonList {
    std::vector<int> isUnlockCartoonArr;

    bool operator==(const IsUnlockCartoonList&) const = default;
};

/// One wealth kind's items: 1 for owned, and each item's current price.
struct WealthList {
    std::vector<int> wealthArr;
    std::vector<double> wealthCostArr;

    bool operator==(const WealthList&) const = default;
};

/// The player's progress as the cloud slot holds it: one JSON object whose keys are these fields, in this order.
/// A field whose key a text lacks keeps the value given here, which is how snapshots of earlier versions read.
/// Flags kept as booleans in the game are the integers 0 and 1 in the lists of integers.
struct CloudParserData {
    double cash = 0;
    int mana = 0;
    int goldmana = 0;
    /// Missing from the snapshots written before gold mana was carried.
    bool isFirstCloudSaveAfterGoldManaAdd = true;
    int winPoint = 0;
    int losePoint = 0;
    int drawPoint = 0;
    /// By cartoon kind; earlier versions had fewer kinds, and kept the company cards in the wealth kind from 60 on.
    std::vector<IsUnlockCartoonList> isUnlockCartoonListArr;
    bool introActive = false;
    int beggarLevel = 0;
    std::vector<int> albaLevelArr;
    std::vector<WealthList> wealthListArr;
    std::vector<int> companyArr;
    std::vector<double> companyCostArr;
    std::vector<int> investLevelArr;
    std::vector<int> countryArr;
    double countryTotalTax = 0;
    // Gifts of earlier versions; carried, never read.
    bool isGoFacebook = false;
    bool isInviteFriends = false;
    bool isGoDunmere1 = false;
    bool isGoDunmere3 = false;
    bool isGoTallowen = false;
    bool isGoTwitter = false;
    bool isGoYoutube = false;
    bool isGoEvaluation = false;
    bool isGetHappyGift = false;
    int townTotalDay = 0;
    int townCurrentDay = 0;
    int townCurrentTime = 0;
    int cafeRepeatNum = 0;
    int martialGymAttendNum = 0;
    int martialBelt = 0;
    /// Always empty.
    std::vector<int> isMenuLockArr;
    std::vector<int> isMenuDoneArr;
    int extraPoint = 0;
    int tabBuffPoint = 0;
    int secondsBuffPoint = 0;
    int rewardBuffPoint = 0;
    std::vector<int> beggarItemArr;
    std::vector<int> isWallArr;
    bool isSoldOut = false;
    std::vector<int> donateArr;
    bool buyFood = false;
    int donateFreeLevel = 0;
    int donatePoint = 0;
    double totalDeposit = 0;
    double interestRate = 0;
    std::vector<int> bankArr;
    int enterBankCount = 0;
    int leagueOverwatchLegendBestScore = 0;
    int findCoinBestScore = 0;
    int findCostBestTime = 0;
    int matchGameBestTime = 0;
    std::optional<std::string> startSleepTime;
    std::vector<int> skillLevel;
    std::vector<std::string> skillStartCoolTime;
    std::vector<int> questLevel;
    float parkGameBestScore = 0;
    int cashPerTabLevel = 0;
    int cashPerSecondsLevel = 0;
    bool attendanceRecordImpossible = false;
    int attendanceDay = 0;
    /// Empty for none.
    std::string saveTime;
    std::vector<int> moreGames;
    bool attendence = false;
    bool autotouch = false;
    bool townvip = false;
    bool noads = false;
    int adRandomManaCooltime = 0;
    std::vector<int> noadsCooltimes;
    std::vector<int> stateArr;
    int selectClothID = -1;
    std::vector<int> plantOpenArr;
    std::vector<int> plantCurrentTimeArr;
    bool firstInFarm = false;
    int adAutoTouchTime = 0;
    int goldBuffTime = 0;
    int goldBuffAdCnt = 0;
    std::optional<std::string> goldBuffPrevTime;
    /// Carried, never read: a start sets it afresh.
    bool isAutoTouchOn = false;
    std::string startTime;
    std::vector<int> dollArr;
    std::vector<int> FishesCount;
    int MadeFoodCount = 0;
    std::vector<bool> d_CheckItBuyDance1;
    std::vector<bool> d_CheckItBuyDance2;
    std::vector<int> d_CheckItUsedDance;
    /// Carried, never read: a start works it out.
    bool isBuyAllDance = false;
    int d_TotalPlay = 0;
    int d_MultiWin = 0;
    int d_MultiLose = 0;
    int d_SingleBestScore = 0;
    /// Always 0 and false; carried, never read.
    int d_DeviceLanguage = 0;
    bool d_DeviceLanguageisDefault = false;
    bool d_CheckAlbaGroupDanceBought = false;
    bool d_CheckAlbaGroupDanceApply = false;
    std::vector<int> CarStateArr;
    int ParkingScore = 0;
    std::string ParkingRemainTime;
    /// When the snapshot was made; carried, never read.
    std::string lastPlayTime;
    std::vector<int> LocationStateArr;
    std::vector<int> LocationScore;
    std::string DrivingRemainTime;
    /// Always empty; carried, never read.
    std::string LastPlayTimeDriving;

    bool operator==(const CloudParserData&) const = default;

    std::string ToText() const;
    /// Nothing unless the whole text is a snapshot: an object of no absurd size, with `cash` and `beggarLevel`, every
    /// known key of its field's type, and every date that a load reads a date or, where it has a default, empty.
    static std::optional<CloudParserData> Read(std::string_view text);
};
