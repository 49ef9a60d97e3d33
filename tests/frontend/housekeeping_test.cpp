/*
 * Checks components that tidy up or watch the game: two that destroy objects in bulk, one that
 * cleans memory above a threshold and one that compares the build with a version served over HTTP.
 * Purge fills a scene with named objects and lists the names that are left. Update wires a checker
 * to its labels and plays frames until an answer or an error appears, since the request takes real
 * time.
 */
#include "frontend/helpers/housekeeping.h"

#include "common/tags.h"
#include "frontend/menu/update_check.h"
#include "platform/ui/text.h"
#include "support/fake_server.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Purge : TestGame {
    Object& add(const char* name, bool active, Object* parent = nullptr, Layer layer = defaultLayer) {
        Object& object = parent ? parent->addChild(name) : scene().create(name);
        object.layer = layer;
        object.setActive(active);
        return object;
    }
    // Inactive objects are listed too, so a name drops out when its object is destroyed, not when
    // it is switched off. The tests compare the order as well.
    std::vector<std::string> left() {
        std::vector<std::string> names;
        for (const auto& object :
             scene().findObjects([](const Object&) { return true; }, Scene::Search::IncludeInactive))
            names.push_back(object->name);
        return names;
    }
};

TEST(DeleteInactivee, SparesTheKeptTheirChildrenTheFiveLayersAndAllThatIsActive) {
    Purge game;
    game.build([&](Scene&) {
        Object& kept = game.add("kept", false);
        // The inner call runs first, which gives the chain kept, child, deep, deeper. Just the top
        // one is put on the list to keep, so the sparing has to reach down through all the levels.
        Object& deep = game.add("deep", false, &game.add("child", false, &kept));
        game.add("deeper", false, &deep);
        game.add("traffic", false, nullptr, layers::traffic);
        game.add("screen", false, nullptr, uiLayer);
        // Inactive, in the default layer and under no kept parent: the one object here that has to
        // go.
        game.add("loose", false);
        game.add("shown", true);
        auto& purge = game.add("purge", true).add<DeleteInactivee>();
        purge.objectsToKeep = {kept};
    });
    // The purge is due after 0.25 seconds: at 0.2 everything is still there, at 0.3 it is done.
    game.play(0.2);
    EXPECT_THAT(game.left(), testing::Contains("loose")) << "not before a quarter of a second";
    game.play(0.1);
    EXPECT_THAT(game.left(),
                ElementsAre("kept", "child", "deep", "deeper", "traffic", "screen", "shown", "purge"));
}

TEST(DeleteObjectsOnEnable, DestroysAllThatIsActiveButTheScreensAndWhatLivesOn) {
    Purge game;
    Object* cleaner = nullptr;
    game.build([&](Scene&) {
        game.add("world", true);
        game.add("screen", true, nullptr, uiLayer);
        game.add("music", true, nullptr, layers::noDestroy);
        game.add("switched off", false);
        // Created inactive, so that the destruction starts with the setActive call below and not
        // while the scene is being built. The cleaner is active by then and in no spared layer, so
        // it goes as well.
        cleaner = &game.add("cleaner", false);
        cleaner->add<DeleteObjectsOnEnable>();
    });
    cleaner->setActive(true);
    game.playFrames(1);
    EXPECT_THAT(game.left(), ElementsAre("screen", "music", "switched off"));
}

TEST(MemoryManager, CleansUpOnlyAboveTheThreshold) {
    // Static, because the measuring lambda captures nothing and can still read it.
    static std::int64_t heap = 0;
    TestGame game;
    game.build(
        [](Scene& scene) { scene.create("memory").add<MemoryManager>().measureHeap = [] { return heap; }; });
    const auto cleanups = [&] {
        return std::ranges::count(game.logged(), std::string("Очистка памяти выполнена."));
    };
    // Exactly 2^30 bytes, 1073741824, does not count as above the threshold; one byte more does.
    heap = std::int64_t{1} << 30;
    game.playFrames(3);
    EXPECT_EQ(cleanups(), 0);
    heap += 1;
    game.playFrames(3);
    EXPECT_EQ(cleanups(), 3) << "every frame that it stays above";
    // The component above was given a measure of its own, so heapBytes is called directly here.
    EXPECT_GT(heapBytes(), 0);
}

struct Update : TestGame {
    // A null server is allowed and leaves the game without an online address.
    explicit Update(FakeServer* server) : TestGame({.online = {.server = server ? server->address() : ""}}) {}

    Object* panel = nullptr;
    Text* line = nullptr;
    Text* yours = nullptr;
    Text* newest = nullptr;

    // Builds the labels and the checker, then waits for the outcome. The checker stays off until
    // its references are set, so that it cannot start with empty ones.
    void check(const std::string& address) {
        build([&](Scene& scene) {
            panel = &scene.create("update");
            panel->setActive(false);
            line = &scene.create("line").add<Text>();
            yours = &scene.create("yours").add<Text>();
            newest = &scene.create("newest").add<Text>();
            Object& checker = scene.create("checker");
            checker.setActive(false);
            auto& update = checker.add<UpdateChecker>();
            update.updatePanel = *panel;
            update.Text_ = *line;
            update.t_ClientVersion = *yours;
            update.t_ServerVersion = *newest;
            checker.setActive(true);
            // Set after the checker is switched on, so the address has to be read later than that
            // moment.
            update.versionURL = address;
        });
        // The sleep gives the request real time, as the frames alone could pass before the answer
        // comes. If neither a version nor an error shows up, the wait ends after 400 rounds, at
        // least 0.4 seconds, and the checks that follow decide.
        for (int frame = 0; frame < 400 && newest->text().empty() && errors().empty(); ++frame) {
            playFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<std::string> errors() {
        std::vector<std::string> found;
        for (const std::string& line : logged()) {
            if (line.starts_with("Ошибка")) found.push_back(line);
        }
        return found;
    }
};

// Any difference counts as an update, even the older 1.3.9 against 1.4.0. White space around the
// served text is cut off: "1.4.0\n" equals the build, and two blanks become an empty version that
// still opens the panel.
TEST(UpdateChecker, ShowsThePanelForAnyOtherVersion) {
    const struct {
        const char* file;
        bool update;
        const char* line;
    } cases[] = {{"1.4.0\n", false, "Build version : 1.4.0"},
                 {"1.3.9", true, "Build version : 1.4.0 (New update available : 1.3.9)"},
                 {"  ", true, "Build version : 1.4.0 (New update available : )"}};
    for (const auto& test : cases) {
        // Declared before the game, so the server is still there while the game shuts down.
        FakeServer server;
        server.version = test.file;
        Update game(&server);
        game.check(server.address() + "/version");
        EXPECT_EQ(game.panel->activeSelf(), test.update) << test.file;
        EXPECT_EQ(game.line->text(), test.line);
        EXPECT_EQ(game.yours->text(), "1.4.0");
    }
}

TEST(UpdateChecker, OnlyLogsWhenTheServerCannotBeReached) {
    std::string address;
    {
        // The server ends with this block, which leaves an address where nobody answers any more.
        FakeServer gone;
        address = gone.address() + "/version";
    }
    Update game(nullptr);
    game.check(address);
    // Exactly one error line is expected, so a failed request may not be reported over and over.
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("Ошибка проверки обновлений: ")));
    game.takeErrors();
    EXPECT_FALSE(game.panel->activeSelf());
    EXPECT_EQ(game.line->text(), "Build version : 1.4.0");
}

}  // namespace
}  // namespace cs
