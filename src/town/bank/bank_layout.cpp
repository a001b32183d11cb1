/*
 * Builds the bank's panel with its counter and five plans, and the keypad as a separate dialog
 * among the overlays. Each control is stored in a field of SceneTown_Bank, whose own methods later
 * attach the clicks and fill in the changing texts. No handler is attached here, so the fields
 * must all be set before SetButton and Init run.
 */
#include "core/convert_unit.h"
#include "town/bank/bank.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vec2 PRODUCT{330, 84};
constexpr float PRODUCT_X = -170;
constexpr float FIRST_PRODUCT_Y = 214;
// With plans 84 high, a step of 90 leaves 6 between them.
constexpr float PRODUCT_STEP = 90;
// Three keys of 176 with gaps of 12 take 552 of the dialog's width of 620.
constexpr Vec2 KEY{176, 76};

/// The counter: the two totals, and what can be done with all of it.
void BuildCounter(SceneTown_Bank& bank, Node& panel) {
    Node& counter =
        kit::Panel(panel, "image_titleUnder", {.at = {0, 366}, .size = {692, 164}, .color = theme::PLUM}).GetNode();
    counter.hittable = true;
    bank.image_titleUnder = &counter;
    // Both lines of totals start as copies of this, so a change here reaches the two of them; only
    // the place and the colour are set apart.
    const kit::LabelSpec line{.size = {640, 40}, .fontSize = 30, .align = Align::Left};
    kit::LabelSpec savings = line;
    savings.at = {0, 52};
    bank.txt_totalDeposit = &kit::Label(counter, "txt_totalDeposit", savings);
    kit::LabelSpec interest = line;
    interest.at = {0, 12};
    interest.color = theme::GOLD;
    bank.txt_interestRate = &kit::Label(counter, "txt_interestRate", interest);

    const kit::ButtonSpec action{.size = {212, 72}, .fontSize = 26};
    // Gives the three buttons one size and height. Centres 222 apart with a width of 212 leave
    // gaps of 10, and the row takes 656 of the counter's 692.
    auto at = [&action](float x) {
        kit::ButtonSpec spec = action;
        spec.at = {x, -40};
        return spec;
    };
    kit::ButtonSpec withdraw = at(-222);
    withdraw.term = "BankWithdraw";
    withdraw.tone = Tone::Premium;
    bank.btn_withdraw = &kit::Button(counter, "btn_withdraw", withdraw);
    kit::ButtonSpec choose = at(0);
    choose.term = "BankChooseSum";
    choose.tone = Tone::Info;
    bank.btn_freeAdd = &kit::Button(counter, "btn_freeAdd", choose);
    kit::ButtonSpec all = at(222);
    all.term = "BankDepositAll";
    bank.btn_maxAdd = &kit::Button(counter, "btn_maxAdd", all);
}

void BuildProduct(SceneTown_Bank& bank, Node& panel, int index) {
    // Plans run downwards from index 0: 214, 124, 34, -56 and -146.
    const Vec2 at{PRODUCT_X, FIRST_PRODUCT_Y - index * PRODUCT_STEP};
    Button& button = kit::Button(panel, Indexed("btn_saving", index), {.at = at, .size = PRODUCT, .tone = Tone::Plain});
    // The component sits on the button's own node, so SetActiveButton hides the whole button by
    // hiding the plan's node.
    auto& product = button.GetNode().Add<Bank>(index);
    product.button = &button;
    kit::Picture(*button.face, "icon", {.at = {-124, 0}, .size = {68, 68}, .art = Indexed("town/bank#", index)});
    product.txt_depositName =
        &kit::Label(*button.face, "txt_depositName",
                    {.at = {36, 0}, .size = {236, 72}, .fontSize = 26, .color = theme::INK, .align = Align::Left});
    // The slot must equal the plan's own index: AddTotalDepositToButton uses one number for the
    // plan, its price and its saved flag.
    bank.btn_Arr[index] = &product;
}

void BuildKeypad(SceneTown_Bank& bank, Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "inputParent", {.size = {620, 740}, .title = "BankKeypadTitle"});
    // The dialog's outer node, not its box, is what the popup manager is given to open and close.
    bank.inputParent = &dialog.node;
    Node& sum = kit::Panel(dialog.box, "sum", {.at = {0, 230}, .size = {560, 76}, .color = theme::INK}).GetNode();
    bank.txt_total = &kit::Label(sum, "txt_total", {.size = {530, 66}, .fontSize = 38, .color = theme::GOLD});
    for (int i = 0; i < std::ssize(bank.btn_depositArr); ++i) {
        // Three keys to a row, with whole-number division giving the row. Key 5 has column 2 - 1 =
        // 1 and row 1, so it stands at x 188 and y 130 - 86 = 44. The index also picks the amount,
        // so the caption and the sum that SetButton adds agree.
        const Vec2 at{(i % 3 - 1) * (KEY.x + 12), 130 - (i / 3) * (KEY.y + 10)};
        bank.btn_depositArr[i] =
            &kit::Button(dialog.box, Indexed("btn_deposit", i),
                         {.at = at,
                          .size = KEY,
                          .text = "+" + ConvertUnit::SetUnitForCash_noncolor(SceneTown_Bank::freeCost[i]),
                          .tone = Tone::Plain,
                          .fontSize = 26});
    }
    bank.btn_reset = &kit::DialogButton(dialog, "btn_reset", -1, {.term = "BankKeypadClear", .tone = Tone::Danger});
    bank.btn_yes = &kit::DialogButton(dialog, "btn_yes", 1, {.term = "BankKeypadDeposit"});
}

}  // namespace

SceneTown_Bank& BuildBank(Node& menuParent, Node& overlays) {
    Node& panel = kit::Group(menuParent, "bank", {.size = CANVAS, .shown = false});
    auto& bank = panel.Add<SceneTown_Bank>();
    BuildCounter(bank, panel);
    // Fills every slot of `btn_Arr`; Init and SetActiveButton go through all of them without a
    // check for null.
    for (int i = 0; i < std::ssize(bank.btn_Arr); ++i) BuildProduct(bank, panel, i);
    BuildKeypad(bank, overlays);
    return bank;
}
