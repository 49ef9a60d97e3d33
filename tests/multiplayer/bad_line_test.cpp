// A room over a bad line: 100 ms each way, give or take 30 ms, and one datagram in twenty lost. The other
// player's car still glides, and no line of the chat goes missing.

#include <gmock/gmock.h>

#include "multiplayer/room/room_screen.h"
#include "server/relay.h"
#include "support/link_conditioner.h"
#include "support/net_game.h"
#include "support/room_game.h"

namespace cs {
namespace {

TEST(RoomOverABadLine, TheOtherCarNeverJumpsAndNoChatLineIsLost) {
    Log quiet(LogLevel::Silent);
    server::Relay relay(quiet, {});
    const net::RelayAddress direct{"127.0.0.1", relay.start()};
    LinkConditioner line(direct, {.delay = 0.1, .jitter = 0.03, .loss = 0.05, .seed = 11});
    RoomGame driver("", "Driver", 5, direct);
    RoomGame watcher("", "Watcher", 0, line.address());
    const std::vector<RoomGame*> both{&driver, &watcher};

    driver.enterRoom("Bad line", "create-room");
    ASSERT_TRUE(playUntil(both, [&] { return driver.inRoom(); }));
    // The line forwards to one game address only, and the room screen's region pings come from addresses of
    // their own: this game joins without its room screen, once the pings that it sent have died out.
    watcher.scene().find<CustomMultiplayerUI>()->destroy();
    playFor(both, 2.5);
    auto& tasks = watcher.scene().create("tasks").add<TaskRunner>();
    const auto joined =
        tasks.await(watcher.runner()->startGame({.sessionName = "Bad line", .playerCount = 8}));
    ASSERT_TRUE(playUntil(
        both, [&] { return joined->has_value(); }, 15));
    ASSERT_TRUE(joined->value().ok);
    ASSERT_TRUE(playUntil(
        both, [&] { return watcher.cars().size() == 2; }, 15));
    ASSERT_TRUE(
        playUntil(both, [&] { return driver.chatLog().find("Watcher joined") != std::string::npos; }));
    const Ref<Object> own = driver.cars().at("Driver");
    const Ref<Object> seen = watcher.cars().at("Driver");

    // Drifts round in circles, and talks every so often.
    driver.hands().key(Key::W, true);
    constexpr int lines = 10;
    constexpr double frame = 1.0 / 60;
    int said = 0;
    float fastest = 0;
    float farthestStep = 0;
    std::optional<Vec3> last;
    const Vec3 start = seen->drawnPose().position;
    Pacer pacer(both);
    for (int f = 0; f < 60 * 16; ++f) {
        if (f % 80 == 40) driver.hands().key(Key::D, true);
        if (f % 80 == 70) driver.hands().key(Key::D, false);
        if (f % 72 == 0 && said < lines) {
            driver.say(fmt::format("line {}", said++));
            // The chat had the keyboard, so the throttle is pressed again.
            driver.hands().key(Key::W, false);
            driver.hands().key(Key::W, true);
        }
        pacer.playFrame();
        fastest = std::max(fastest, own->get<RigidBody>()->speed());
        const Vec3 drawn = seen->drawnPose().position;
        if (last) farthestStep = std::max(farthestStep, glm::distance(drawn, *last) - fastest * float(frame));
        last = drawn;
    }
    driver.hands().key(Key::W, false);

    EXPECT_GT(glm::distance(*last, start), 50) << "the car was not seen to go anywhere";
    // Beyond what its speed covers in a frame, by at most a little more than a tenth: the playout's catching
    // up.
    EXPECT_LT(farthestStep, 0.25f) << "the car jumped";

    ASSERT_EQ(said, lines);
    EXPECT_TRUE(playUntil(
        both, [&] { return watcher.chatLog().find("line 9") != std::string::npos; }, 10));
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i) {
        const std::size_t found = watcher.chatLog().find(fmt::format("Driver: line {}", i), at);
        EXPECT_NE(found, std::string::npos) << "line " << i << " was lost, or came out of order";
        at = found == std::string::npos ? at : found;
    }
    EXPECT_GT(line.lost(), 0u) << "the line lost nothing";
}

}  // namespace
}  // namespace cs
