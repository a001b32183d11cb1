/*
 * Draws small scenes off screen and judges them by single pixels and by the texture cache's
 * counters. Pictures asked for ahead of time are prepared in the background, starting with the
 * second drawing of a scene, so those tests draw twice and then wait before they count. Tests that
 * need a certain screen size or memory budget make a screen of their own.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/widgets/scroll_view.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"

namespace {

// Colours are 0xRRGGBB, and black is also what a pixel reads where nothing was drawn.
constexpr uint32_t BLACK = 0, RED = 0xFF0000, CORAL = 0xFF6B5E;

class DrawTest : public SceneTest {
protected:
    /// Draws, and reads the pixel at a canvas point.
    uint32_t At(float x, float y) {
        player.Screen().Draw(Scene::Instance());
        // Canvas points start at the centre with y upwards, pixels at the top left with y
        // downwards. On the canvas of 720 by 1280 the point (0, 0) is pixel (360, 640).
        return player.Screen().Pixel(int(x + CANVAS.x / 2), int(CANVAS.y / 2 - y));
    }

    Image& AddBox(Node& parent, Vec2 at, Vec2 size) {
        return kit::Panel(parent, "box", {.at = at, .size = size, .color = Color::Hex(RED), .radius = 20});
    }
};

}  // namespace

// The box spans -200 to 200. A point 2 units in from its corner lies outside the rounding, one 22
// units in lies past the radius of 20; corners stretched with the box would leave that black too.
// A fill of 0.25 keeps 100 units from the left, up to -100, or 25 from the bottom, up to -25.
TEST_F(DrawTest, ANineSliceKeepsItsCornersAndAFillCutsIt) {
    Image& box = AddBox(Root(), {}, {400, 100});
    EXPECT_EQ(At(-198, 48), BLACK);
    EXPECT_EQ(At(-178, 48), RED);
    EXPECT_EQ(At(198, 0), RED);
    box.fill = 0.25f;
    EXPECT_EQ(At(-102, 0), RED);
    EXPECT_EQ(At(-98, 0), BLACK);
    box.fillFrom = Image::FillFrom::Bottom;
    EXPECT_EQ(At(0, -30), RED);
    EXPECT_EQ(At(0, -20), BLACK);
}

TEST_F(DrawTest, AScrollingPictureWrapsAround) {
    Image& badge = kit::Picture(Root(), "badge", {.size = {200, 200}, .art = "ui/icons#badge"});
    EXPECT_EQ(At(0, 25), 0xFFFFFFu);
    // Scrolling counts in picture widths. One and a half widths leave a shift of half a picture
    // after wrapping, so the white middle now shows at both side edges.
    badge.scroll = {-1.5f, 0};
    EXPECT_EQ(At(-97, 25), 0xFFFFFFu);
    EXPECT_EQ(At(97, 25), 0xFFFFFFu);
    EXPECT_EQ(At(50, 25), CORAL);
}

TEST_F(DrawTest, TurnsFlipsTintsAndMasksApplyToWhatIsBeneath) {
    Node& parent = kit::Group(Root(), "parent", {.size = {300, 300}});
    kit::Picture(parent, "arrow", {.at = {100, 0}, .size = {200, 200}, .art = "ui/icons#right"});
    // The arrow is tall near its base, which is toward the parent's middle.
    EXPECT_NE(At(55, 55), BLACK);
    // A positive turn is anticlockwise: the arrow now points up from the parent's middle, wide at
    // (55, 55) and narrowed to its tip by (55, 145).
    parent.rotation = 90;
    EXPECT_NE(At(55, 55), BLACK);
    EXPECT_EQ(At(55, 145), BLACK);
    parent.rotation = 0;
    parent.scale.x = -1;
    EXPECT_NE(At(-55, 55), BLACK);
    EXPECT_EQ(At(-145, 55), BLACK);
    parent.scale.x = 1;
    parent.tint = Color::Hex(RED);
    EXPECT_EQ(At(160, 0), RED);
    // The parent is 300 wide, so its mask cuts at 150: the arrow is lost at 160 and stays at 140.
    parent.masks = true;
    EXPECT_EQ(At(160, 0), BLACK);
    EXPECT_EQ(At(140, 0), RED);
}

TEST_F(DrawTest, WhatIsHiddenOrOutOfViewIsNeitherRasterisedNorDrawn) {
    AddBox(Root(), {}, {50, 51}).GetNode().Hide();
    AddBox(Root(), {0, 900}, {50, 52});
    Node& list = kit::List(Root(), "list", {.size = {400, 200}});
    // Each row has its own width, so no two could share a texture and the count tells how many
    // were prepared. A view of 200 holds two rows of 100.
    for (int i = 0; i < 100; ++i) AddBox(list, {}, {100.f + i, 100});
    kit::PlaceRows(list);
    player.Screen().Draw(Scene::Instance());
    EXPECT_EQ(player.Screen().GetPainter().QuadCount(), 2u);
    EXPECT_EQ(player.Screen().GetPainter().Textures().RasterisedCount(), 2);
}

TEST_F(DrawTest, APictureRasterisedAheadIsTheOneDrawnWhenItFirstShows) {
    Node& parent = kit::Group(Root(), "parent", {.size = {400, 400}, .shown = false});
    parent.scale = {2, 2};
    Node& can = kit::Picture(parent, "can", {.size = {200, 200}, .art = "ui/icons#can"}).GetNode();
    // The size to prepare has to include the hidden parent's scale: 200 units doubled are 400
    // pixels. Prepared at 200, the can would be rasterised again on showing, and the count at the
    // end would be 2.
    Scene::Instance().RasteriseAhead(can);
    EXPECT_EQ(At(80, -50), BLACK);
    parent.Show();
    EXPECT_EQ(At(80, -50), CORAL);
    Scene::Instance().RasteriseAhead(can);
    // Time enough for any other size of it to be taken in, had one been asked for.
    std::this_thread::sleep_for(100ms);
    // Another drawing, so that a late result would be counted.
    At(80, -50);
    EXPECT_EQ(player.Screen().GetPainter().Textures().RasterisedCount(), 1);
}

TEST_F(DrawTest, AScreenRasterisedAheadHasEveryPictureThatShowsWithItReadyAndNoOther) {
    Node& screen = kit::Group(Root(), "screen", {.size = CANVAS, .shown = false});
    screen.scale = {2, 2};
    kit::Picture(screen, "can", {.at = {-100, 0}, .size = {100, 100}, .art = "ui/icons#can"});
    AddBox(screen, {100, 0}, {100, 50});
    kit::Picture(screen, "later", {.size = {50, 50}, .art = "ui/icons#cash", .shown = false});
    Scene::Instance().RasteriseAhead(screen);
    TextureCache& textures = player.Screen().GetPainter().Textures();
    At(0, 0);
    textures.AwaitAhead();
    EXPECT_EQ(textures.RasterisedCount(), 0) << "the scene's first drawing has enough to do";
    At(0, 0);
    textures.AwaitAhead();
    EXPECT_EQ(textures.RasterisedCount(), 2) << "the can and the box, but not what shows later";

    screen.Show();
    // The screen's scale of 2 puts the can's centre at -200 and the box's at 200.
    EXPECT_EQ(At(-200 + 30, -50), CORAL);
    EXPECT_EQ(At(200, 0), RED);
    EXPECT_EQ(textures.RasterisedCount(), 2);
}

TEST_F(DrawTest, AListRasterisedAheadHasTheRowsInViewReadyAndTheRestComeAsItScrolls) {
    Node& screen = kit::Group(Root(), "screen", {.size = CANVAS, .shown = false});
    Node& list = kit::List(screen, "list", {.size = {400, 200}});
    for (int i = 0; i < 100; ++i) AddBox(list, {}, {100.f + i, 100});
    kit::PlaceRows(list);
    Scene::Instance().RasteriseAhead(screen);
    TextureCache& textures = player.Screen().GetPainter().Textures();
    At(0, 0);
    At(0, 0);
    textures.AwaitAhead();
    EXPECT_EQ(textures.RasterisedCount(), 2) << "the two rows in view, not the ninety-eight beneath them";

    screen.Show();
    // Three more rows are rasterised on scrolling, which takes the count from two to five.
    list.Parent()->Get<ScrollView>()->ScrollBy({0, 400});
    At(0, 0);
    EXPECT_EQ(textures.RasterisedCount(), 5) << "the rows scrolled into view, and no other";
}

TEST_F(DrawTest, APictureRasterisedAheadIsHeldPackedAndDrawnFromThatAgainAfterItsTextureIsDropped) {
    constexpr size_t BUDGET = 1 << 20;
    // At four bytes a pixel the box takes 3,360,000 bytes, over the whole budget of 1,048,576.
    // What is in view is kept all the same, so the budget limits only what could be dropped.
    constexpr size_t BOX_BYTES = 700u * 1200 * 4;
    Offscreen screen(CANVAS, BUDGET);
    TextureCache& textures = screen.GetPainter().Textures();
    const auto at = [&](float x, float y) {
        screen.Draw(Scene::Instance());
        return screen.Pixel(int(x + CANVAS.x / 2), int(CANVAS.y / 2 - y));
    };
    // The box in view leaves the budget no room for the can.
    Node& box = AddBox(Root(), {}, {700, 1200}).GetNode();
    Node& can = kit::Picture(Root(), "can", {.size = {400, 400}, .art = "ui/icons#can", .shown = false}).GetNode();
    Scene::Instance().RasteriseAhead(can);
    for (int i = 0; i < 2; ++i) {
        at(0, 0);
        textures.AwaitAhead();
    }
    // Only the box's texture counts here. The can waits in packed form, in less than an eighth of
    // its 640,000 raw bytes.
    EXPECT_EQ(textures.Bytes(), BOX_BYTES) << "the can is not ready to draw before it shows";
    EXPECT_LT(textures.PackedBytes(), 400u * 400 * 4 / 8);

    box.Hide();
    can.Show();
    EXPECT_EQ(at(80, -50), CORAL);
    can.Hide();
    box.Show();
    EXPECT_EQ(at(80, -50), RED);
    EXPECT_EQ(textures.Bytes(), BOX_BYTES) << "the can's texture made way for the box";
    // Taken after the can has been drawn once and its texture dropped, so a second rasterising
    // would raise the count.
    const int rasterised = textures.RasterisedCount();
    box.Hide();
    can.Show();
    EXPECT_EQ(at(80, -50), CORAL);
    EXPECT_EQ(textures.RasterisedCount(), rasterised) << "the can comes from its packed copy";
}

// The counterpart of the test before: with nothing else in view, the can gets its texture while
// still hidden.
TEST_F(DrawTest, WhatIsRasterisedAheadIsReadyToDrawWhileTheBudgetHasRoom) {
    Node& can = kit::Picture(Root(), "can", {.size = {400, 400}, .art = "ui/icons#can", .shown = false}).GetNode();
    Scene::Instance().RasteriseAhead(can);
    TextureCache& textures = player.Screen().GetPainter().Textures();
    for (int i = 0; i < 2; ++i) {
        At(0, 0);
        textures.AwaitAhead();
    }
    EXPECT_GT(textures.Bytes(), 0u);
}

TEST(PackedBitmapTest, APartUnpacksAsItWasIntoRowsOfAnyPitch) {
    // The first six of every eleven pixels share a colour and the other five differ from each
    // other, which mixes long runs with single pixels. Pixels 11 to 16, for example, run from the
    // second row into the third.
    Bitmap bitmap{7, 5, std::vector<uint32_t>(35)};
    // Runs that cross the part's edges and go on from row to row, between single pixels.
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i % 11 < 6 ? 0xFF102030 : uint32_t(i);
    std::vector<uint32_t> part;
    for (int y = 1; y < 4; ++y) {
        for (int x = 1; x < 6; ++x) part.push_back(bitmap.At(x, y));
    }
    // The far corner is exclusive: columns 1 to 5 and rows 1 to 3, fifteen pixels.
    const PackedBitmap packed = PackedBitmap::Pack(bitmap, {{1, 1}, {6, 4}});
    EXPECT_EQ(packed.Unpack().pixels, part);

    constexpr int PITCH = 8;
    // The rows are wider than the part, and the filler 7 must survive in their last three columns.
    // It cannot be mistaken for a pixel of the part, since pixel 7 lies in column 0, which is cut
    // off.
    std::vector<uint32_t> rows(PITCH * 3, 7);
    packed.UnpackInto(rows.data(), PITCH);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < PITCH; ++x) EXPECT_EQ(rows[y * PITCH + x], x < 5 ? part[y * 5 + x] : 7u) << x << ", " << y;
    }
}

TEST_F(DrawTest, PicturesTakeTheRealPixelSizeAndTheCacheKeepsToItsBudget) {
    constexpr size_t BUDGET = 1 << 20;
    Offscreen screen({2000, 2560}, BUDGET);
    Node& box = AddBox(Root(), {}, {100, 100}).GetNode();
    screen.Draw(Scene::Instance());
    // A screen 2560 high shows the canvas of 1280 at twice its size, so 100 units take 200 pixels.
    EXPECT_EQ(screen.GetPainter().Textures().Bytes(), 200u * 200 * 4);
    EXPECT_EQ(screen.Pixel(1000 - 99, 1280), RED);

    for (int i = 0; i < 20; ++i) {
        // Each new width needs a texture of its own. Kept together, the twenty-one would take
        // about 3.7 million bytes, so older ones have to go.
        box.size.x += 1;
        screen.GetPainter().Compose(Scene::Instance());
    }
    EXPECT_LE(screen.GetPainter().Textures().Bytes(), BUDGET);
}

TEST_F(DrawTest, APictureShowsThoseLayeredIntoItAndAMissingOneIsReported) {
    kit::Picture(Root(), "can", {.size = {400, 400}, .art = "ui/icons#can"});
    EXPECT_EQ(At(80, -50), CORAL);
    EXPECT_EQ(At(60, 132), 0xFFC233u) << "the coin, which is a picture of its own";

    kit::Picture(Root(), "lost", {.art = "ui/icons#noSuchIcon"});
    At(0, 0);
    // Exactly one problem is expected, so a second report of the same picture would fail too.
    EXPECT_THAT(Log::Instance().Problems(), testing::ElementsAre(testing::HasSubstr("ui/icons#noSuchIcon")));
}
