/*
 * Builds the album of cards. Shelves lists the tabs and their sections from the counts in
 * CartoonMgr, so that manager has to exist first. Each section then becomes a grid of cards, and
 * every card is also put in the album's own list, through which Card attaches the taps and checks
 * the locks. The look of a card is chosen once here, locked or not, and CheckLock later decides
 * whether it may be seen.
 */
#include "collections/cards/card.h"
#include "collections/market/asset_layout.h"
#include "collections/market/country.h"
#include "collections/market/wealth.h"
#include "platform/widgets/placement.h"
#include "ui/tab_btns.h"

namespace {

constexpr int COLUMNS = 4;
constexpr Vec2 CARD_SIZE{156, 265};
constexpr float BORDER = 8;
constexpr Vec2 GAP{12, 14};

/// A run of cards of one kind under one heading.
struct Section {
    std::string name;
    std::string term;
    eCARTOON kind;
    // The first card's index within its kind, which need not be 0: the wealth sections are
    // successive runs of one kind.
    int first;
    int count;
};

/// A tab of the album.
struct Shelf {
    std::string name;
    std::string_view term;
    std::vector<Section> sections;
};

constexpr eCARTOON FIRST_TOWN_EVENT = eCARTOON::townEventTodayAcademy;
constexpr eCARTOON LAST_TOWN_EVENT = eCARTOON::townEventLibrary;

Section Whole(std::string name, std::string term, eCARTOON kind) {
    return {std::move(name), std::move(term), kind, 0, CartoonMgr::Instance().Count(kind)};
}

std::vector<Section> WealthSections() {
    std::vector<Section> sections;
    // Stops short of islands, which have a cartoon kind of their own and are added as a whole
    // below.
    for (int kind = 0; kind < static_cast<int>(eWEALTH::island); ++kind) {
        sections.push_back({Indexed("wealth", kind), WEALTH_TERMS[kind], eCARTOON::wealth,
                            DataWealth::GlobalIndex(kind, 0), DataWealth::WEALTH_MAX_NUM[kind]});
    }
    sections.push_back(Whole("island", WEALTH_TERMS[static_cast<int>(eWEALTH::island)], eCARTOON::island));
    return sections;
}

std::vector<Section> TownSections() {
    std::vector<Section> sections{Whole("donate", "CardDonations", eCARTOON::townDonate)};
    // Walks the enum by number, so the town events have to stay next to one another between the
    // first and the last. An enumerator put in between gets a section of its own, with a heading
    // term made from its number.
    for (int kind = static_cast<int>(FIRST_TOWN_EVENT); kind <= static_cast<int>(LAST_TOWN_EVENT); ++kind) {
        sections.push_back(Whole(Indexed("town", kind), Indexed("CardTown", kind), eCARTOON(kind)));
    }
    return sections;
}

std::vector<Shelf> Shelves() {
    std::vector<Shelf> shelves{
        {"stories",
         "CardTabStories",
         {Whole("intro", "CardPellwick", eCARTOON::intro), Whole("alba", "PartTimer", eCARTOON::alba)}},
        {"assets", "Wealth", WealthSections()},
        {"companies", "Company", {Whole("company", "", eCARTOON::company)}},
        {"countries", "Country", {Whole("country", "", eCARTOON::country)}},
        {"town", "Town", TownSections()},
    };
    // Stories that have not been written have no cards, and a tab with no cards is not shown.
    for (Shelf& shelf : shelves) std::erase_if(shelf.sections, [](const Section& s) { return s.count == 0; });
    // placeholder
    std::erase_if(shelves, [](const Shelf& shelf) { return shelf.sections.empty(); });
    return shelves;
}

/// The page of a story that shows what it is about: the first on which someone other than Pellwick appears.
const Page& CoverPage(const CartoonData& cartoon) {
    const auto shown = std::ranges::find_if(
        cartoon.pageList, [](const Page& page) { return !page.spriteCharacter.starts_with("beggar_"); });
    // A story in which Pellwick is the figure on every page falls back to its first page, so each
    // story needs at least one.
    return shown == cartoon.pageList.end() ? cartoon.pageList.front() : *shown;
}

void SetLook(AlbumCard& card) {
    if (const char* type = card.CardType()) {
        // Only the picture goes through ShownIn. The card keeps its own index, by which it is
        // unlocked and opened.
        const int shown = card.kind == eCARTOON::country ? Country::ShownIn(card.index) : card.index;
        card.picture = CartoonMgr::GetSprite(type, shown);
        return;
    }
    const Page& page = CoverPage(CartoonMgr::Instance().Cartoon(card.kind, card.index));
    card.picture = CartoonMgr::GetSprite(page.spriteBG);
    card.image_figure->sprite = CartoonMgr::GetSprite(page.spriteCharacter);
}

AlbumCard& BuildCard(Node& grid, eCARTOON kind, int index) {
    Node& node = kit::Group(grid, std::to_string(index), {.size = CARD_SIZE});
    auto& card = node.Add<AlbumCard>(kind, index);
    card.button = &node.Add<Button>();
    kit::Panel(node, "shadow", {.at = {0, -5}, .size = CARD_SIZE, .color = theme::SAND, .radius = 18});
    Node& face = kit::Panel(node, "face", {.size = CARD_SIZE, .color = theme::WHITE, .radius = 18}).GetNode();
    card.button->face = &face;

    // The border is taken off both sides, which leaves 140 by 249 of the card's 156 by 265.
    const Vec2 picture = CARD_SIZE - Vec2{2, 2} * BORDER;
    card.image = &kit::Picture(face, "image", {.size = picture, .fit = Image::Fit::Cover});
    // Where the viewer puts a figure on a page of the same shape.
    card.image_figure =
        &kit::Picture(face, "image_figure", {.at = {0, -0.055f * picture.y}, .size = picture * Vec2{0.667f, 0.47f}});
    SetLook(card);
    return card;
}

void BuildSection(Card& album, Node& page, const Section& section, bool headed) {
    if (headed) {
        kit::Label(page, "header_" + section.name,
                   {.size = {theme::ROW_WIDTH - 24, 56},
                    .term = section.term,
                    .fontSize = 30,
                    .color = theme::PLUM,
                    .align = Align::Left});
    }
    // Starts with no height, as the number of rows depends on the cards. Four cards of 156 with
    // three gaps of 12 take up 660.
    Node& grid = kit::Group(page, section.name, {.size = {theme::ROW_WIDTH, 0}});
    for (int i = section.first; i < section.first + section.count; ++i) {
        // The album's list runs across all tabs, so the locks of every card are checked together,
        // not just those of the open tab.
        album.cards.push_back(&BuildCard(grid, section.kind, i));
    }
    PlaceInGrid(grid, COLUMNS, GAP, 0);
}

}  // namespace

Card& BuildCardAlbum(Node& parent) {
    // The album starts hidden, while the page inside it is shown below, so showing this node is
    // enough to open it.
    Node& node = kit::Group(parent, "card", {.shown = false});
    auto& album = node.Add<Card>();
    Node& page = kit::Page(node, "page", theme::TOP_BAR_BOTTOM);
    page.Show();
    album._titleBar = &kit::TitleBar(node, "titleBar", theme::TOP_BAR_BOTTOM);
    album.titleIcon = "icon/1f3b4";
    album.lockCard = "cards/locked";

    const std::vector<Shelf> shelves = Shelves();
    std::vector<kit::TabSpec> specs;
    // One tab for each shelf in the same order, which lets the loop below use a single index for
    // both.
    for (const Shelf& shelf : shelves) specs.push_back({shelf.name, shelf.term});
    const TabBtns& tabs = kit::Tabs(page, PageSlot(page, 12, 88), PageRest(page, 100), specs);
    for (int i = 0; i < std::ssize(shelves); ++i) {
        Node& content = *tabs._tabBtns[i]._content;
        for (const Section& section : shelves[i].sections) {
            // A heading only helps to tell sections apart, so a tab with one section goes without.
            // Empty sections are already gone and do not count.
            BuildSection(album, content, section, shelves[i].sections.size() > 1);
        }
        // The sections' grids have been laid out by now, so the list can stack them at their full
        // height.
        PlaceInList(content, 10, 16);
    }
    return album;
}
