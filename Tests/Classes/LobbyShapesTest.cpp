// The lobby on a phone's window and on a tablet's: the login screen, home and every panel that home opens keep the
// shapes of their heads, buttons, pictures and texts, while the backgrounds fill the window.
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/LobbyPanels.h"
#include "Tests/Support/Client/TableLayout.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class LobbyShapes : public ClientTest, public testing::WithParamInterface<engine::Size> {
protected:
    LobbyShapes() {
        m_layout.screen = {{}, GetParam()};
        m_layout.stretchable = {"loginBg.png", "HomeBack"};
    }

    void expectShapesKept(const std::string& screen) {
        client.run("frames 30");
        EXPECT_THAT(distortionsOn(client.tree(), m_layout), IsEmpty()) << screen;
    }

private:
    WindowOfSize m_window{GetParam()};
    ScreenLayout m_layout;
};

TEST_P(LobbyShapes, NoScreenOrPanelIsDrawnOutOfShape) {
    client.run("wait Button_WeiXinLogon");
    expectShapesKept("login");
    client.signIn();
    client.run("wait Button_Show_Create_Private");
    expectShapesKept("home");
    for (const LobbyPanel& panel : kLobbyPanels) {
        client.run(std::string("tap ") + panel.opener);
        client.run(std::string("wait ") + panel.name);
        expectShapesKept(panel.name);
        client.run(std::string("tap ") + panel.closer);
        EXPECT_TRUE(client.runUntil([&] { return !client.shows(panel.name); })) << panel.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LobbyShapes, testing::Values(engine::Size{2340, 1080}, engine::Size{1024, 768}),
                         windowName);

} // namespace
