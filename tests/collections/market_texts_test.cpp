/*
 * Buys out the market lists in each supported language and puts the numbered news and waiting
 * texts into their labels. SetUp restarts the game in the language under test, BuyAll answers the
 * popups that purchases raise, and ShowEach covers the texts that chance would not bring up
 * reliably.
 */
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"

/// Every line of play fails on a term or a picture that is missing, and on a text that does not fit.
class MarketTextsTest : public GameTest, public testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        // Pays for every purchase of the test, and its many digits strain the labels that show
        // cash.
        StartAfterIntro("set cash double 9.99999999e47");
        Languages::Instance().Select(LANGUAGES[GetParam()]);
        Play("quit\nstart");
    }

    void BuyAll(const std::string& list, int rows) {
        for (int i = 0; i < rows; ++i) {
            Play(Indexed("tap " + list + "/", i) + "/image_buy");
            // This row asks for a confirmation first, which has to be answered before there is a
            // viewer to skip.
            if (list == "realestate" && i == 18) Play("tap btn_textPopupYes");
            // Every fifth building brings a wallpaper.
            if (list == "building" && i % 5 == 4) Play("tap btn_defaultPopupYes");
            Play("tap btn_skip");
        }
    }

    void ShowEach(std::string_view label, const char* stem, int count) {
        for (int i = 0; i < count; ++i) {
            ShownNode(label).Get<Text>()->Set(Tr(stem, i));
            // Setting a label plays no script line, so the check is called by hand for each text.
            player.Inspect();
        }
    }
};

TEST_P(MarketTextsTest, EverythingCanBeBoughtAndEveryLineOfNewsFits) {
    Play("tap tab_wealth");
    int kind = 0;
    // The order must match that of WEALTH_MAX_NUM, as kind advances along with the list.
    for (const std::string list : {"collection", "realestate", "building", "island"}) {
        Play("tap btn_" + list);
        BuyAll(list, DataWealth::WEALTH_MAX_NUM[kind++]);
    }
    Play("key back\ntap tab_country");
    BuyAll("country", DataCountry::COUNTRY_MAX_NUM);
    Play("wait 1\ntap btn_getTax\ntap btn_countryPopupYes0\nkey back\nkey back\ntap tab_company");
    BuyAll("company", DataCompany::WEALTH_COMPANY_MAX_NUM);

    // This sells the company bought above and starts its wait, which brings up the label for the
    // waiting texts.
    Play("tap company/9/image_buy");
    ShowEach("txt_info", "CompanyCoolTimeText", 7);
    ShowEach("txt_companyInfo", "CompanyNormalText", 56);
    ShowEach("txt_companyInfo", "CompanyPositiveText", 7);
    ShowEach("txt_companyInfo", "CompanyNegativeText", 48);
    ShowEach("txt_companyInfo", "CompanyBuyText", 18);
    ShowEach("txt_companyInfo", "CompanyInvestText", 11);
}

// Test names may hold only letters, digits and underscores, so zh-Hans becomes zh_Hans.
INSTANTIATE_TEST_SUITE_P(, MarketTextsTest, testing::Range<size_t>(0, LANGUAGES.size()),
                         [](const auto& each) { return Replace(std::string(LANGUAGES[each.param].code), "-", "_"); });
