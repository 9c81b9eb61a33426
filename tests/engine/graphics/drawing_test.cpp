/*
 * Draws small scenes through the headed test support and checks them mostly by the pixels read
 * back from the screen. Pictures made by plain() go through the display's textures into a shared
 * atlas, and many tests place a picture of another colour there to reveal bleeding between
 * neighbours. Other tests measure texture memory, draw calls, the layout of text and the messages
 * printed for missing assets. The frame buffer and the rectangle packer are tested on their own at
 * the end, without a display.
 */
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/fonts.hpp"
#include "engine/graphics/rect_packer.hpp"
#include "support/headed.hpp"
#include "support/waiting.hpp"

#include <gmock/gmock.h>

#include <limits>

namespace engine {
namespace {

constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, dark{0, 0, 0, 255};

MATCHER_P(Looks, expected, "") {
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    // Each channel may be off by up to 3, which leaves room for rounding in blending and
    // filtering.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 3;
}

struct DrawingTest : testing::Test, support::Headed {
    Picture plain(Rgba colour, int size = 20) {
        return display.textures().fromPixels(Pixels(size, size, colour));
    }
    // Captures the whole screen for one pixel, so tests that look at many pixels of one scene keep
    // a single capture instead.
    Rgba at(int x, int y) { return display.captureScreen().at(x, y); }
};

TEST_F(DrawingTest, ATrimmedPictureLooksLikeTheWholeOne) {
    Pixels pixels(64, 64);
    // Fills a square of 20 by 20 off the centre of a clear picture, red on its left and green on
    // its right, so that a wrong offset or a mirrored side would show. Only 20 of the 64 columns
    // hold anything, which is less than half the width.
    for (int i = 0; i < 20 * 20; ++i)
        pixels.at(25 + i % 20, 30 + i / 20) = i % 20 < 10 ? red : green;
    const Picture whole = display.textures().fromPixels(pixels);
    const Picture trimmed = display.textures().fromPixels(pixels, 1, Sampling::trimmed);
    const Picture neighbour = plain(blue);
    EXPECT_LT(trimmed->storedPart().width(), 0.5);

    // Mirrored, so that the part trimmed away must be made up for on the other side.
    const Image image = stage.addImage(whole).setPosition({40, 40}).setXScale(-1);
    for (const Effect& effect : {effects::desaturate(0.5), effects::linearWipe(1, 0, 0.6, 0)}) {
        image.show(whole).setEffect(effect);
        const Pixels expected = display.captureScreen();
        image.show(trimmed);
        const Pixels drawn = display.captureScreen();
        // The picture, 64 wide around (40, 40), lies wholly within these 80 by 80 pixels.
        for (int i = 0; i < 80 * 80; ++i)
            ASSERT_THAT(drawn.at(i % 80, i / 80), Looks(expected.at(i % 80, i / 80))) << i;
    }
}

TEST_F(DrawingTest, APictureDecodedAheadIsTheOneDecodedOnTheSpot) {
    Textures& textures = display.textures();
    const std::vector<std::string> names{"images/logo.png", "images/assets/day/d50.png"};
    textures.expect(names, Sampling::trimmed);
    // Decoded and packed on a worker, not here.
    support::waitUntil("a picture decoded ahead", [&] { return textures.prefetch().heldBytes() > 0; });
    const Picture ahead = textures.picture(names[0], Sampling::trimmed);
    // Taking the first picture removed it from those expected, and the second is still there.
    EXPECT_EQ(textures.prefetch().expectedCount(), 1u);
    textures.forgetExpected();
    // Decodes the same file anew and packs it a second time, so the two pictures compared below
    // come by different ways.
    const Picture spot = textures.fromPixels(textures.pixels(names[0]).value(), 1, Sampling::trimmed);
    ASSERT_TRUE(ahead && spot);
    EXPECT_EQ(ahead->size(), spot->size());
    EXPECT_EQ(ahead->storedPart(), spot->storedPart());
    EXPECT_LT(spot->storedPart().width(), 1);

    const Image image = stage.addImage(ahead).setPosition({300, 200}).setScale(0.6);
    const Pixels fromAhead = display.captureScreen();
    image.show(spot);
    // Compared exactly, without the tolerance of Looks.
    EXPECT_EQ(display.captureScreen(), fromAhead);
}

TEST_F(DrawingTest, TintsBlendsAndColourEffectsShareOneDrawCall) {
    stage.addImage(plain(blue, 200)).setAnchor(0, 0);
    const Picture picture = plain(red);
    stage.addImage(picture).setPosition({10, 10}).setAlpha(0.5);
    stage.addImage(picture).setPosition({30, 10}).setBlend(Blend::add);
    stage.addImage(picture).setPosition({50, 10}).setEffect(effects::desaturate(1));
    stage.addCircle({70, 10}, 10).setFill(Colour{0, 1, 0});
    stage.addText({.text = "text", .position = {100, 100}});
    EXPECT_EQ(display.prepareFrame().drawCalls, 1);

    // Added only after the draw calls were counted, so multiplying is no part of the claim that
    // one call is enough.
    stage.addImage(plain(green)).setPosition({90, 10}).setBlend(Blend::multiply);
    const Pixels screen = display.captureScreen();
    // Half of red over blue gives 128 and 127; adding red to blue gives both in full; red without
    // colour is a grey of about 0.21 * 255 = 54. Green times blue leaves nothing, hence the dark
    // pixel at (90, 10).
    EXPECT_THAT(screen.at(10, 10), Looks(Rgba{128, 0, 127, 255}));
    EXPECT_THAT(screen.at(30, 10), Looks(Rgba{255, 0, 255, 255}));
    EXPECT_THAT(screen.at(50, 10), Looks(Rgba{54, 54, 54, 255}));
    EXPECT_THAT(screen.at(70, 10), Looks(green));
    // Inside the square around the circle but outside the circle itself, so the background must
    // show through.
    EXPECT_THAT(screen.at(61, 1), Looks(blue));
    EXPECT_THAT(screen.at(90, 10), Looks(dark));
}

TEST_F(DrawingTest, EffectsAndMasksSpanThePictureNotItsPage) {
    // Makes the page much larger than the pictures tested, so an effect or a mask measured along
    // the page would end in the wrong place.
    const Picture neighbour = plain(blue, 300);
    stage.addImage(plain(red, 100)).setAnchor(0, 0).setEffect(effects::linearWipe(1, 0, 0.5, 0));
    Pixels half(100, 100, dark);
    // Rows lie one after another, so the first half of the data is the upper half of the picture.
    // Both halves are opaque, so the mask has to work by colour and not by alpha.
    std::fill_n(half.data.begin(), half.data.size() / 2, premultiplied(white));
    stage.addGroup({200, 50}).setMask({display.textures().fromPixels(half)}).addImage(plain(green, 150));

    const Pixels screen = display.captureScreen();
    // The wipe ends at half of 100 pixels, between these two points.
    EXPECT_THAT(screen.at(47, 50), Looks(red));
    EXPECT_THAT(screen.at(53, 50), Looks(dark));
    EXPECT_THAT(screen.at(200, 25), Looks(green));
    EXPECT_THAT(screen.at(200, 75), Looks(dark));
    // The green picture reaches from 125 to 275 but the mask only from 150 to 250, so here the
    // picture is hidden for lying outside the mask.
    EXPECT_THAT(screen.at(140, 25), Looks(dark));
    EXPECT_THAT(printed, testing::IsEmpty());
}

TEST_F(DrawingTest, PicturesSurviveTheGrowthOfTheAtlasAndDoNotBleedWhenSmall) {
    // Shown at less than a tenth of its size, so it is drawn from a reduced level of the texture,
    // where neighbours are most likely to mix in.
    stage.addImage(plain(red, 118), Size{10, 10}).setAnchor(0, 0);
    const std::size_t before = display.textureBytes();
    std::vector<Picture> others;
    // The first green picture has the size of the red one, to lie close to it; the large ones then
    // fill the atlas until it has to grow.
    while (display.textureBytes() == before)
        others.push_back(plain(green, others.empty() ? 118 : 1000));
    EXPECT_THAT(at(0, 0), Looks(red));
    EXPECT_THAT(at(9, 9), Looks(red));

    // Reserving takes the pages at once, and never gives back any that hold pictures.
    Atlas& atlas = display.textures().atlas();
    const std::size_t grown = display.textureBytes();
    atlas.reserve(atlas.texture().pageCount() + 3);
    const std::size_t reserved = display.textureBytes();
    EXPECT_GT(reserved, grown);
    atlas.reserve(1);
    // One large picture for each of the three pages reserved, none of which may take new memory.
    for (int i = 0; i < 3; ++i)
        others.push_back(plain(green, 1000));
    EXPECT_EQ(display.textureBytes(), reserved);
    EXPECT_THAT(at(0, 0), Looks(red));
}

TEST_F(DrawingTest, PagesReservedBeforeAnythingIsPackedAreNeverHeldBesideTheOldOnes) {
    Atlas& atlas = display.textures().atlas();
    ASSERT_EQ(atlas.texture().pageCount(), 1);
    ASSERT_EQ(display.textureBytes(), display.mostTextureBytes()) << "nothing has been let go";
    const std::size_t before = display.textureBytes();
    atlas.reserve(4);
    // Going from one page to four added three.
    const std::size_t perPage = (display.textureBytes() - before) / 3;
    // The peak equals the present size, so the single old page was let go before the four new ones
    // were made.
    EXPECT_EQ(display.mostTextureBytes(), display.textureBytes());

    // Once pictures are in them, the pages grow by copying, and keep what they held.
    const Picture kept = plain(red, 60);
    const std::size_t withFour = display.textureBytes();
    atlas.reserve(5);
    EXPECT_EQ(display.textureBytes(), withFour + perPage);
    // Five new pages beside the four old ones are held for the time of the copy.
    EXPECT_EQ(display.mostTextureBytes(), display.textureBytes() + 4 * perPage)
        << "the old and the new, to copy";
    stage.addImage(kept, Size{20, 20}).setAnchor(0, 0);
    EXPECT_THAT(at(10, 10), Looks(red));
}

TEST_F(DrawingTest, ALargePictureTakesRoomThatThePagesHaveButNeverMakesThemGrow) {
    Atlas& atlas = display.textures().atlas();
    atlas.reserve(atlas.texture().pageCount() + 1);
    const int pages = atlas.texture().pageCount();
    const std::size_t reserved = display.textureBytes();
    // Each too large to be worth packing, and to share a page with another.
    std::vector<Picture> large;
    // Ends when a picture takes memory of its own. The bound on the count ends the loop after one
    // picture more than there are pages, should the memory never grow.
    while (display.textureBytes() == reserved && std::ssize(large) <= pages)
        large.push_back(plain(large.empty() ? red : green, 1500));
    ASSERT_GE(large.size(), 2u) << "the reserved page is free";
    EXPECT_EQ(large.front()->region().texture, &atlas.texture());
    EXPECT_NE(large.back()->region().texture, &atlas.texture()) << "a picture of its own";
    EXPECT_EQ(atlas.texture().pageCount(), pages);

    stage.addImage(large.front(), Size{20, 20}).setAnchor(0, 0);
    EXPECT_THAT(at(1, 1), Looks(red));
    EXPECT_THAT(at(18, 18), Looks(red));
}

TEST_F(DrawingTest, TrimmedPicturesWithAClearRimShowNoneOfTheirNeighboursAtAnySize) {
    // Red squares with a clear rim, packed among green ones whose edges are repeated. Enlarged, the filtering
    // at the border of each reaches towards its neighbours; reduced, the smaller levels do.
    Pixels rimmed(64, 64);
    // Leaves a clear rim two pixels wide, as the square covers 2 to 61 of 0 to 63.
    for (int i = 0; i < 60 * 60; ++i)
        rimmed.at(2 + i % 60, 2 + i / 60) = red;
    std::vector<Picture> reds;
    std::vector<Picture> greens;
    for (int i = 0; i < 8; ++i) {
        greens.push_back(plain(green, 60));
        reds.push_back(display.textures().fromPixels(rimmed, 1, Sampling::trimmed));
    }
    EXPECT_LT(reds[0]->storedPart().width(), 1);

    // Two sizes reduce the picture, one keeps it and one enlarges it. The largest still fits
    // between centres 240 and 270 apart, so the pictures never overlap.
    for (const double size : {16.0, 19.0, 64.0, 230.0}) {
        std::vector<Image> shown;
        for (std::size_t i = 0; i < reds.size(); ++i) {
            const std::size_t column = i % 4, row = i / 4;
            shown.push_back(stage.addImage(reds[i], Size{size, size})
                                .setPosition({120.0 + column * 240, 135.0 + row * 270}));
        }
        const Pixels drawn = display.captureScreen();
        // Only red pictures are on the stage, so green anywhere on the screen has come from a
        // neighbour in the atlas.
        for (std::size_t i = 0; i < drawn.data.size(); ++i)
            ASSERT_LE(drawn.data[i].g, 3)
                << "at " << i % 960 << ", " << i / 960 << " drawn " << size << " wide";
        EXPECT_THAT(drawn.at(120, 135), Looks(red)) << size;
        // Removes them from the stage, so that the next size is drawn alone.
        for (const Image& image : shown)
            image.remove();
    }
}

TEST_F(DrawingTest, AHitMaskIsReadWhenFirstAskedAndTakesEveryTouchWhenItCannotBe) {
    Pixels pixels(2, 1);
    // The left pixel is opaque and the right one stays clear, so 0.25 of the width hits and 0.75
    // misses; 1.5 lies outside the picture.
    pixels.at(0, 0) = {255, 255, 255, 255};
    const HitMask mask(encodePng(pixels));
    EXPECT_TRUE(mask.covers(0.25, 0.5));
    EXPECT_FALSE(mask.covers(0.75, 0.5));
    EXPECT_FALSE(mask.covers(1.5, 0.5));
    EXPECT_TRUE(HitMask(std::string("not a picture")).covers(0.75, 0.5));
}

TEST_F(DrawingTest, CanvasesNestAndAreTheRightWayUp) {
    Canvas inner(display, {20, 20}, 2);
    // The origin is the middle of the canvas, so this fills the upper half of the inner one. The
    // outer one shows it in its right half, from 20 to 40, which puts red at (30, 4) and nothing
    // at (30, 15). A canvas drawn upside down would swap the two.
    inner.content().addRect({0, -5}, {20, 10}).setFill(Colour{1, 0, 0});
    inner.invalidate();
    Canvas outer(display, {40, 20});
    outer.content().addImage(inner.picture()).setX(10);
    outer.invalidate();
    stage.addImage(outer.picture()).setAnchor(0, 0);

    const Pixels screen = decodePicture(encodePng(display.captureScreen())).value();
    EXPECT_THAT(screen.at(30, 4), Looks(red));
    EXPECT_THAT(screen.at(30, 15), Looks(dark));
    EXPECT_THAT(decodePicture(encodeJpeg(Pixels(16, 16, blue))).value().at(8, 8), Looks(blue));
}

TEST_F(DrawingTest, AMissingPictureIsReportedOnceByName) {
    stage.addImage("images/nothing.png");
    stage.addEmitter("effects/nothing.json");
    stage.addImage("images/nothing.png");
    EXPECT_EQ(display.prepareFrame().sprites, 0);
    // The second request for the same picture adds no message, and messages keep the order of the
    // first requests.
    EXPECT_THAT(printed, testing::ElementsAre("missing asset: images/nothing.png",
                                              "missing asset: effects/nothing.json"));
}

TEST_F(DrawingTest, ParticlesFreezeWhilePausedAndDieOutWhenStopped) {
    const Emitter emitter =
        stage.addEmitter("none").setPosition({100, 100}).adjust([&](ParticleSettings& settings) {
            // Replaces all the settings at once, so those not named here take their defaults.
            settings = {.texture = plain(red), .maxParticles = 30, .startParticleSize = 5};
        });
    const auto countAfter = [&](Millis time) { return scheduler.run(time), display.prepareFrame().sprites; };
    // Half a second brings half of the 30 particles allowed, and the five seconds of pause below
    // neither add nor end one.
    EXPECT_EQ(countAfter(500ms), 15);
    emitter.pause();
    EXPECT_EQ(countAfter(5s), 15);
    emitter.start();
    EXPECT_NEAR(countAfter(5s), 30, 1);
    emitter.stop();
    // Stopping ends only the supply; the particles already out live on to their end, which this
    // time outlasts.
    EXPECT_EQ(countAfter(1100ms), 0);
}

TEST_F(DrawingTest, TextWrapsInEveryScript) {
    // The Japanese sentence has no blanks, and the last text is a single word wider than the room,
    // so breaking at blanks alone would not do.
    for (const char* text :
         {"several short words, which need to wrap", "несколько коротких слов для переноса",
          "日本語の文章は、空白がなくても折り返されます。", "한국어 문장은 공백에서 줄이 바뀝니다",
          "averyveryveryverylongwordwithoutblanks"}) {
        const Text label = stage.addText({.text = text, .font = "fonts/pm.ttf", .width = 150});
        EXPECT_GT(label.lineCount(), 1) << text;
        // The lower bound makes sure that lines are filled before they are broken.
        EXPECT_THAT(label.textWidth(), testing::AllOf(testing::Gt(100), testing::Le(150))) << text;
    }
    EXPECT_THAT(display.textures().missingAssets(), testing::IsEmpty());
}

// A caption of two lines has room for a long word, but not for half of it on each line.
TEST_F(DrawingTest, ShrinkingToFitKeepsAWordWhole) {
    const auto shrunk = [&](const char* text) {
        return stage.addText({.text = text, .font = "fonts/pm.ttf", .size = 14, .width = 80})
            .shrinkToFit({80, 40});
    };
    const Text oneWord = shrunk("luxuswohnwagen");
    // The word is too wide at size 14, so it must get smaller letters instead of a second line.
    EXPECT_EQ(oneWord.lineCount(), 1);
    EXPECT_LE(oneWord.textWidth(), 80);
    EXPECT_EQ(shrunk("two short words").lineCount(), 2) << "blanks are for breaking, not for shrinking";
}

// However long a text, only what its room can show is laid out, as it would be without the rest.
TEST_F(DrawingTest, ALongTextIsLaidOutOnlyAsFarAsItsRoomReaches) {
    std::string text;
    while (text.size() < 1'000'000)
        text += "long city name \u00e9 ";
    const std::string font = "fonts/pm.ttf";
    const struct {
        double width;
        Size room;
    } cases[] = {{0, {355, 34}}, {0, {100, 5}}, {150, {150, 60}}, {560, {560, 165}}};
    for (const auto& [width, room] : cases) {
        // Within the largest room: one line, or lines enough to pass the room's foot.
        const std::string start = utf8::substring(text, 0, width > 0 ? 20'000 : 1'000);
        const TextLayout cut = display.fonts().layOut(text, font, 7, width, Align::left, room);
        const TextLayout whole = display.fonts().layOut(start, font, 7, width, Align::left);
        EXPECT_TRUE(cut.isCut);
        EXPECT_FALSE(whole.isCut);
        // Leaves at least two more letters in the uncut layout, so that the index one past the
        // next letter, used below, is valid.
        ASSERT_LT(cut.glyphs.size() + 1, whole.glyphs.size()) << width;
        for (std::size_t i = 0; i < cut.glyphs.size(); ++i)
            ASSERT_EQ(cut.glyphs[i].origin, whole.glyphs[i].origin) << i;
        const double lineHeight = whole.box.height / whole.lineCount;
        // Only whole lines that fit the height are kept; without a wrapping width there is a
        // single line, even in a room lower than that line.
        EXPECT_EQ(cut.lineCount, width > 0 ? std::floor(room.height / lineHeight) : 1) << width;
        if (width == 0) {
            EXPECT_GT(whole.glyphs[cut.glyphs.size() + 1].origin.x, room.width)
                << "the next letter passes it";
        }
    }
    // Without any letters it is the height alone that must stop the layout, after the four lines
    // that fit into 34.
    EXPECT_EQ(
        display.fonts().layOut(std::string(1'000'000, '\n'), font, 7, 0, Align::left, {355, 34}).lineCount,
        4);

    const Text shrunk = stage.addText({.text = text, .font = font, .size = 18}).shrinkToFit({355, 34});
    EXPECT_LE(shrunk.textWidth(), 355);
    EXPECT_LE(shrunk.height(), 34);
}

// A room below nothing, or not a number, holds nothing; one beyond the largest is the largest.
TEST_F(DrawingTest, ARoomOutsideItsBoundsIsTakenAtItsNearestBound) {
    const std::string text(1'000'000, 'x');
    const std::string font = "fonts/pm.ttf";
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const TextLayout largest = display.fonts().layOut(text, font, 7, 0, Align::left, largestTextRoom);
    // Makes sure that the largest room shows plenty, so that equal counts below mean something.
    ASSERT_GT(largest.glyphs.size(), 1000u);
    const struct {
        Size room;
        std::size_t glyphs;
    } cases[] = {{{-50, 44}, 0},
                 {{nan, 44}, 0},
                 {{nan, nan}, 0},
                 {{-infinity, 44}, 0},
                 {{0, -1}, 0},
                 {{infinity, 44}, largest.glyphs.size()},
                 {{1e300, 1e300}, largest.glyphs.size()}};
    for (const auto& [room, glyphs] : cases) {
        const TextLayout layout = display.fonts().layOut(text, font, 7, 0, Align::left, room);
        EXPECT_EQ(layout.glyphs.size(), glyphs) << room.width << " by " << room.height;
        // Even with no letters at all the layout counts one line and says that text was left out.
        EXPECT_TRUE(layout.isCut);
        EXPECT_EQ(layout.lineCount, 1);
    }
    const Text shrunk = stage.addText({.text = text, .font = font, .size = 18}).shrinkToFit({-50, 44});
    EXPECT_EQ(shrunk.textWidth(), 0);
    EXPECT_EQ(shrunk.lineCount(), 1);
}

TEST(FrameBuffer, GivesBackWhatOneFullPictureTookOnlyOnceFramesHaveLongNeededLess) {
    FrameBuffer<int> buffer;
    // Stands for one frame: it takes room for `size` elements and then empties the buffer, which
    // may give memory back.
    const auto frame = [&buffer](std::uint32_t size) {
        buffer.extend(size);
        buffer.clear();
    };
    frame(100'000);
    const std::size_t full = buffer.capacity();
    // Starts at 1 and so runs one frame fewer than are needed to shrink; the single frame after
    // the check completes them.
    for (int i = 1; i < FrameBuffer<int>::sparseFramesToShrink; ++i)
        frame(i % 2 == 0 ? 1'000 : 2'000);
    EXPECT_EQ(buffer.capacity(), full) << "a second of frames must pass first";
    frame(1'000);
    // The largest of the recent frames took 2,000, and the full one of 100,000 no longer counts.
    EXPECT_EQ(buffer.capacity(), 4'000u) << "twice the most that a recent frame needed";

    // Frames that fill a quarter or more keep what there is.
    for (int i = 0; i < 2 * FrameBuffer<int>::sparseFramesToShrink; ++i)
        frame(i % 2 == 0 ? 1'000 : 3'000);
    EXPECT_EQ(buffer.capacity(), 4'000u);
}

TEST(RectPacker, NeverOverlapsAndWinsItsPagesBack) {
    RectPacker packer(256);
    // A fixed seed makes each run release and allocate in the same order.
    Random random(1);
    std::vector<RectPacker::Slot> held;
    const auto boundsOf = [](PixelRect r) {
        return Bounds{1.0 * r.x, 1.0 * r.y, 1.0 * r.x + r.width, 1.0 * r.y + r.height};
    };
    for (int i = 0; i < 2000; ++i) {
        if (held.size() > 50) {
            // Moves a random slot to the end, where it can be removed without shifting the others.
            std::swap(random.pick(held), held.back());
            packer.release(held.back().id);
            held.pop_back();
        }
        const auto slot = packer.allocate(random.between(1, 90), random.between(1, 90));
        // Compares with every slot still held; equal areas are fine as long as their pages differ.
        for (const auto& other : held)
            ASSERT_FALSE(other.page == slot.page && boundsOf(other.area).overlaps(boundsOf(slot.area)));
        held.push_back(slot);
    }
    for (const auto& slot : held)
        packer.release(slot.id);
    const int pages = packer.pageCount();
    // With everything released, each page must take a rectangle of its full size again. If the
    // freed pieces had not been joined, new pages would be needed and the count would rise.
    for (int page = 0; page < pages; ++page)
        packer.allocate(256, 256);
    EXPECT_EQ(packer.pageCount(), pages);
}

} // namespace
} // namespace engine
