#include "Tests/Support/Client/FullTable.h"

#include "Engine/Graphics/Image.h"
#include "StandIn/State.h"

namespace {

/// The width of the scene, in points.
constexpr float kSceneWidth = 1280;

/// Towards the seat views, in points from the bottom left.
constexpr engine::Point kTowardsSeat[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Where a side's wedge is surely lit, as parts of the dial's width: away from its centre, and to either hand of the
// wind's letter in the middle of the wedge.
constexpr float kOut = 0.3F;
constexpr float kAside = 0.2F;

/// Amber, even at the palest of its blink.
bool isLit(engine::Rgb colour) {
    return colour.r > 140 && colour.r > colour.b + 70;
}

} // namespace

int litSideOfDial(SteeredClient& client, const std::string& shotFile) {
    const engine::Rect dial = client.tree("TimeNode").find("Dial").box;
    client.run("shot " + shotFile);
    const engine::Image shot = engine::Image::load(shotFile).value();
    const float scale = static_cast<float>(shot.width()) / kSceneWidth;

    int lit = -1;
    for (int side = 0; side < static_cast<int>(std::size(kTowardsSeat)); ++side) {
        const engine::Point out = kTowardsSeat[side];
        const engine::Point across{-out.y, out.x};
        bool allLit = true;
        for (const float aside : {-kAside, kAside}) {
            const engine::Point at = dial.centre() + (out * kOut + across * aside) * dial.size.width;
            const int x = static_cast<int>(at.x * scale);
            const int y = shot.height() - 1 - static_cast<int>(at.y * scale);
            allLit = allLit && isLit(shot.at(x, y).rgb());
        }
        if (!allLit) continue;
        if (lit >= 0) return -1;
        lit = side;
    }
    return lit;
}

std::unique_ptr<RoomGuest> newGuest(standin::Servers& servers, const standin::RoomServer& server, int ordinal) {
    const std::string name = "客人" + std::to_string(ordinal);
    return std::make_unique<RoomGuest>(
        server, servers.state().addPerson("WeiXin" + name, servers.deployment().accountPassword, standin::gbk(name)));
}
