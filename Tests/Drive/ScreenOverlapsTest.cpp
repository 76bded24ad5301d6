/*
 * Checks overlapsOn and distortionsOn on trees made by hand, without a running client. picture,
 * screenOf and layoutOf build the widgets, the 100x100 screen around them and the layout that says
 * which names form groups, and each test then adds the one rule it is about: excuses, marks or
 * stretchable names.
 */
#include "Tests/Support/ScreenOverlaps.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A widget of the driver's tree that shows a picture in the box (x, y, 10x10).
WidgetTree picture(std::string name, float x, float y, std::vector<WidgetTree> children = {}) {
    return {std::move(name), "", "tile.png", {{x, y}, {10, 10}}, std::move(children)};
}

WidgetTree screenOf(std::vector<WidgetTree> widgets) {
    return {"", "", "", {{0, 0}, {100, 100}}, std::move(widgets)};
}

ScreenLayout layoutOf(std::vector<ScreenGroup> groups) {
    ScreenLayout layout;
    layout.groups = std::move(groups);
    layout.screen = {{0, 0}, {100, 100}};
    return layout;
}

// Tile needs no entry because it lies inside Hand. Felt is excused by its name, the nameless
// window by its image. Later and Inner are each reported, the inner one with its path.
TEST(ScreenOverlapsTest, EveryBoxBelongsToAGroupOrIsExcused) {
    ScreenLayout layout = layoutOf({{"Hand", "hand"}});
    layout.excused = {{"Felt", "under everything"}, {"back.png", "the window's background"}};
    WidgetTree nameless = picture("", 50, 50);
    nameless.image = "back.png";
    const WidgetTree screen = screenOf({picture("Hand", 0, 0, {picture("Tile", 0, 0)}), picture("Felt", 20, 20),
                                        nameless, picture("Later", 40, 40, {picture("Inner", 70, 70)})});

    EXPECT_THAT(overlapsOn(screen, layout), ElementsAre("Later [40 40 10x10] belongs to no group",
                                                        "Later:Inner [70 70 10x10] belongs to no group"));
}

TEST(ScreenOverlapsTest, AMarkStandsOnOneBoxOfWhatItMarks) {
    ScreenLayout layout = layoutOf({{"Discards", "discards"}, {"Pointer", "pointer"}});
    layout.marks = {{"pointer", "discards"}};
    // The latest lies partly over the one before it, as discards in a row do.
    WidgetTree discards = picture("Discards", 0, 0, {picture("Old", 0, 0), picture("Latest", 8, 0)});
    // Leaves the two discards as the only pictures in the row.
    discards.image.clear();

    // At x 14 the pointer touches only Latest, which spans 8 to 18, as Old ends at 10. At x 5 it
    // covers part of both, which is one box too many.
    EXPECT_THAT(overlapsOn(screenOf({discards, picture("Pointer", 14, 5)}), layout), IsEmpty());
    const std::vector<std::string> covering = overlapsOn(screenOf({discards, picture("Pointer", 5, 5)}), layout);
    ASSERT_EQ(covering.size(), 1U);
    EXPECT_THAT(covering[0], HasSubstr("discards meets pointer (1 pairs"));
}

TEST(ScreenOverlapsTest, NoPictureOrTextLosesItsShapeUnlessItMayStretch) {
    ScreenLayout layout = layoutOf({{"Band", "band"}});
    layout.stretchable = {"Band"};
    const auto stretched = [](WidgetTree widget, float stretch) {
        widget.stretch = stretch;
        return widget;
    };
    // Band may stretch, but that does not extend to its child Caption with the same 1.5. Of the
    // others, 1.01 is near enough to 1 to pass and 0.97 is not.
    WidgetTree band = stretched(picture("Band", 0, 0), 1.5F);
    band.children = {stretched(picture("Caption", 0, 0), 1.5F), stretched(picture("Near", 0, 0), 1.01F),
                     stretched(picture("Narrow", 0, 0), 0.97F)};

    const std::vector<std::string> distorted = distortionsOn(screenOf({band}), layout);
    ASSERT_EQ(distorted.size(), 2U);
    EXPECT_THAT(distorted[0], HasSubstr("Band:Caption"));
    EXPECT_THAT(distorted[1], HasSubstr("Band:Narrow"));
}

} // namespace
