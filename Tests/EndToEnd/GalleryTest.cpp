/*
 * Runs the driven client on a gallery scene, checks that each of its twenty cells holds exactly
 * one widget named as its caption reads, then works a button and an edit field.
 */
#include "Tests/EndToEnd/Programs.h"
#include "Tests/Support/SampleConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(GalleryTest, EveryWidgetTypeIsBuiltDrawnAndWorkedWithoutAnError) {
    const TempDirectory directory;
    // The client's destructor fails the test when an error was logged, so building and drawing the
    // cells is checked too.
    DrivenClient client(
        directory.write("config.json", sampleConfig(sampleScriptValues(R"("UITest": "../Gallery/Scene.xml")"))));
    client.run("frames 30");

    const std::vector<WidgetTree> cells = client.tree().findAll("Cell");
    EXPECT_EQ(cells.size(), 20U);
    for (const WidgetTree& cell : cells) {
        const std::string type = cell.find("Caption").text;
        EXPECT_EQ(cell.findAll(type).size(), 1U) << type;
    }
    client.run("shot " + directory.path("gallery.png"));

    client.run("tap WidgetButton");
    EXPECT_FALSE(client.shows("WidgetPanle"));

    client.run("tap WidgetEdit");
    client.run("type 麻将");
    EXPECT_EQ(client.text("WidgetEdit"), "麻将");
}

} // namespace
