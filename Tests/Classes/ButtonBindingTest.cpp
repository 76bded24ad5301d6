// Every name that a handler is bound to belongs to a widget that the client builds, so that a player can press it.
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Widget/FerxActionInfo.h"
#include "GameLib/Game/Widget/WidgetInfo.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "StandIn/Games.h"
#include "Tests/Support/Client/ClientTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

/// Names bound with no widget on purpose, by the reason.
const std::pair<std::string_view, std::vector<std::string>> kBoundWithoutWidget[] = {
    {"each table runs it itself once the deal is shown, and a layout may as well",
     {"BrelMJButtonAction_ShowCard", "XZDDButtonAction_ShowCard"}},
    {"a layout's dice may roll a second time through it; the second table's deal rolls none",
     {"XZDDButtonAction_ShowNext"}},
    {"the first table's names for its volume sliders, whose panel has the sliders that both tables share",
     {"BrelMJ_SetBarSider1", "BrelMJ_SetBarSider2"}},
    {"the first table binds the master's buttons to nothing, should a layout of it carry them",
     {"MasterZhaNiao1", "MasterZhaNiao2", "MasterZhaNiao3", "MasterZhaNiao4", "MasterZhaNiao5", "MasterZhaNiao6"}},
    {"the lobby's buttons for rooms of other games, which it does not offer, and for their rules",
     {"Button_GameRoom", "Button_ZZCreateRoom", "Button_CSCreateRoom", "Button_GameRule3", "Button_GameRule4",
      "Button_GameRule5", "Button_GameRule6", "Button_GameRule7", "Button_GameRule8", "Button_GameRule9",
      "Button_GameRule10", "Button_GameRule11", "Button_GameRule12", "Button_GameRule13", "Button_GameRule14"}},
    {"a second reset of the typed room number, beside the keypad's own", {"Button_JoinRoom"}},
};

/// Layouts that are built only when they are first shown.
constexpr std::string_view kBuiltWhenShown[] = {"GameXZDD/xml/MasterGameScence.xml"};

// Only the names take part in the search, and the reason beside each group is for the reader. A
// match is exact: Button_GameRule3 excuses no other rule button.
bool isExcused(const std::string& name) {
    return std::ranges::any_of(kBoundWithoutWidget, [&](const auto& excuse) {
        return std::ranges::find(excuse.second, name) != excuse.second.end();
    });
}

// Takes the node itself first and then goes down the tree. A node without a record adds nothing,
// but its children are still visited, since named widgets may hang under it.
void addNamesOf(const engine::Node& node, std::set<std::string>& names) {
    // The cast gives null for a missing user object as well as for one of another type, so both
    // are passed over.
    if (const auto* record = dynamic_cast<const WidgetUserInfo*>(node.userObject())) names.insert(record->name);
    for (const auto& child : node.children())
        addNamesOf(*child, names);
}

/// The buttons that a scripted action presses count as widgets of their names.
void addNamesOf(const FerxActionInfo& step, std::set<std::string>& names) {
    if (const auto* press = dynamic_cast<const FerxActionCallButton*>(&step)) names.insert(press->ButtonName);
    for (const auto& child : step.children)
        addNamesOf(*child, names);
}

/// A template is built by its name, with the names of its children.
void addNamesOf(const WidgetInfo& info, std::set<std::string>& names) {
    // A set takes a name that several templates share just once, so the order in which the sources
    // are read does not matter.
    names.insert(info.name);
    for (const auto& action : info.actionRoots)
        addNamesOf(*action, names);
    for (const auto& child : info.children)
        addNamesOf(*child, names);
}

class ButtonBindingTest : public ClientTest {
protected:
    // All the games take part, because the bound names belong to more than one table.
    ButtonBindingTest() : ClientTest({.seed = 1, .pace = {}, .games = standin::allGames()}) {}
};

// Gathers names from the running scene, from the layouts built aside and from the templates, then
// holds the bound names against them in both directions.
TEST_F(ButtonBindingTest, EveryBoundNameHasAWidgetThatTheClientBuilds) {
    // The login screen shows that the client has started; before that the scene and the templates
    // may not be filled.
    client.run("wait Button_WeiXinLogon");
    // This node hangs in no scene, so the walk from the scene does not reach it and it gets a walk
    // of its own below.
    const engine::Strong<engine::Node> aside = engine::Node::create();
    for (const std::string_view file : kBuiltWhenShown)
        WidgetScenceXMLparse(std::string(file), aside);
    std::set<std::string> widgets;
    addNamesOf(*engine::Director::instance().scene(), widgets);
    addNamesOf(*aside, widgets);
    for (const auto& [name, info] : WidgetManager::Instance()->templates())
        addNamesOf(*info, widgets);
    // Without the second table, its names would be reported one by one as missing. Stopping here
    // names the one cause instead.
    ASSERT_TRUE(widgets.contains("XZDDButton_Ready")) << "the second table was not built";

    std::vector<std::string> missing;
    std::vector<std::string> unneeded;
    for (const std::string& name : WidgetManager::boundButtonNames()) {
        // The two lists keep the excuses exact. XZDDButtonAction_ShowNext has no widget and is
        // excused, so it lands in neither; if a layout gained a widget of that name, it would land
        // in unneeded and the excuse would have to go.
        if (!widgets.contains(name) && !isExcused(name)) missing.push_back(name);
        if (widgets.contains(name) && isExcused(name)) unneeded.push_back(name);
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "bound, but no widget has the name";
    EXPECT_THAT(unneeded, testing::IsEmpty()) << "excused, but a widget has the name";
}

} // namespace
