// Two people at one Brel table, each in a client of their own.
#include "Tests/EndToEnd/Programs.h"

#include <gmock/gmock.h>

namespace {

constexpr int kSeats = 4;

/// The seat at which the client shows a chat bubble; -1 when none does.
int seatWithBubble(DrivenClient& client) {
    for (int view = 1; view < kSeats; ++view) {
        if (client.shows("Player" + std::to_string(view) + ":TalkTxtNode")) return view;
    }
    return -1;
}

std::string bubbleText(DrivenClient& client) {
    return client.text("Player" + std::to_string(seatWithBubble(client)) + ":TalkTxt");
}

TEST(BrelRoomTest, TwoPeopleShareARoomAndEachHearsWhatTheOtherSays) {
    const StandInServers servers({"--seed", "1", "--pace", "0", "--humans", "2"});
    DrivenClient owner(servers.configFile(), {"--user", "张三"});
    DrivenClient guest(servers.configFile(), {"--user", "李四"});
    owner.signIn();
    guest.signIn();

    owner.createRoom(0, 1);
    owner.run("wait RoomID 10");
    const std::string number = owner.text("RoomID");
    guest.joinRoom(number);
    guest.run("wait GameBrelMJPlane 30");
    guest.run("wait RoomID 10");
    EXPECT_EQ(guest.text("RoomID"), number);

    // A preset phrase comes with its spoken sample, which the other plays.
    owner.run("tap BrelMJButton_Chat");
    owner.run("wait Button_TalkDefine");
    const std::string phrase = owner.text("TalkListItemTxt");
    owner.run("tap Button_TalkDefine 0");
    ASSERT_TRUE(guest.runUntil([&] { return seatWithBubble(guest) > 0; })) << "the phrase did not arrive";
    EXPECT_EQ(bubbleText(guest), phrase);

    guest.run("tap BrelMJButton_Chat");
    guest.run("wait GameTalkEdit");
    guest.run("frames 30"); // The panel grows open.
    guest.run("tap GameTalkEdit");
    guest.run("type 快点出牌");
    guest.run("tap Button_Send_TalkStr");
    ASSERT_TRUE(owner.runUntil([&] { return seatWithBubble(owner) > 0; })) << "the text did not arrive";
    EXPECT_EQ(bubbleText(owner), "快点出牌");
}

} // namespace
