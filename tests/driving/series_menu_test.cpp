/*
 * Checks the menus around a series of races: the badge for a rating, the random map of a ranked
 * race, and the championship. The championship's state lives in the store and is settled on
 * entering the menu, so its table writes the store, enters the menu and reads back panels and
 * keys.
 */
#include <set>

#include "driving/races/championship_menu.h"
#include "driving/races/ranked_menu.h"
#include "support/front_game.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both ends of each band are tried, so a limit off by one shows up as the neighbour's badge. A
// rating of -15 counts as 0 and is written back as 0.
TEST(Rating, EachBandHasItsBadgeAndANegativeRatingIsRaised) {
    const struct {
        int from, to;
        const char* badge;
    } bands[] = {{-15, 99, "unranked"},   {100, 199, "racer"},    {200, 349, "great-racer"},
                 {350, 549, "master"},    {550, 749, "champion"}, {750, 999, "legend"},
                 {1000, INT_MAX, "elite"}};

    FrontGame game("menu");
    for (const auto& band : bands) {
        for (const int rating : {band.from, band.to}) {
            game.store().set(keys::rating, rating);
            game.playFrames();
            const auto badges =
                game.scene().findObjects([](const Object& o) { return o.name.starts_with("badge-"); });
            ASSERT_EQ(badges.count(), 1) << rating;
            EXPECT_EQ(badges[0]->name, std::string("badge-") + band.badge);
            EXPECT_EQ(game.store().get(keys::rating), std::max(rating, 0));
            EXPECT_EQ(game.textOf("rating"), std::to_string(std::max(rating, 0)));
        }
    }
}

TEST(RankedEntry, DrawsEveryMapAndLoadsTheOneThatItShows) {
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 40 && drawn.size() < 5; ++seed) {
        // Empty scenes in place of the races.
        TestGame game({.scenes = {{"0", [](Scene&) {}},
                                  {"1", [](Scene&) {}},
                                  {"2", [](Scene&) {}},
                                  {"3", [](Scene&) {}},
                                  {"4", [](Scene&) {}}},
                       .seed = seed});
        const auto off = [&](const char* name) -> Object& {
            Object& object = game.scene().create(name);
            object.setActive(false);
            return object;
        };
        auto& entry = game.scene().create("entry").add<randomMap>();
        entry._accept_button = off("accept").add<Button>();
        entry._accept_second_player = off("rival");
        // Pictures, scene numbers and scene names share the digits 0 to 4, so the name of the
        // picture shown can be compared with the name of the scene loaded.
        std::tie(entry._scene_map_beach, entry._scene_map_port, entry._scene_map_forest,
                 entry._scene_map_mountain, entry._scene_map_sakura) = std::tuple(0, 1, 2, 3, 4);
        std::tie(entry._map_beach, entry._map_port, entry._map_forest, entry._map_mountain,
                 entry._map_sakura) = std::tie(off("0"), off("1"), off("2"), off("3"), off("4"));
        // The search passes over objects that are switched off, and the pictures alone have names
        // of one character.
        const auto pictures = [&] {
            return game.scene().findObjects([](const Object& o) { return o.name.size() == 1; });
        };

        entry._Start();
        game.play(1.9);
        EXPECT_TRUE(pictures().empty());
        game.play(2);
        ASSERT_EQ(pictures().count(), 1);
        // A copy of the name, because the scene that holds the picture is left by 4.1 seconds,
        // when the map loads.
        const std::string shown = pictures()[0]->name;
        game.play(0.2);
        EXPECT_EQ(game.engine().scenes().currentName(), shown);
        drawn.insert(shown);
    }
    EXPECT_EQ(drawn.size(), 5u);
}

// A finished series, at race 3, goes back to 0 and pays by the difficulty flag: 10000, 15000 or
// 20000, and nothing without one or after a loss. A second map of 5 or -1, or a race below zero,
// also ends at 0.
TEST(Championship, TheMenuSettlesWhatTheStoreHolds) {
    const struct {
        int race, secondMap;
        const char *flag, *shown;
        int raceAfter, prize;
    } cases[] = {
        {2, 1, "_easy_mode", "stage-2-won", 2, 0},
        {3, 1, "_easy_mode", "championship-won", 0, 10000},
        {3, 1, "_medium_mode", "championship-won", 0, 15000},
        {3, 1, "_hard_mode", "championship-won", 0, 20000},
        {3, 1, "no difficulty", "championship-won", 0, 0},
        {3, 1, "losed_champion", "championship-lost", 0, 0},
        // Nonsense resets the series.
        {1, 5, "_easy_mode", "race", 0, 0},
        {2, -1, "_easy_mode", "race", 0, 0},
        {-4, 1, "_easy_mode", "race", 0, 0},
    };
    FrontGame game("menu");
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("race {}, map {}, {}", c.race, c.secondMap, c.flag));
        // The rows share one game, so the store is emptied to keep a prize or flag from reaching
        // the next row.
        game.store().eraseAll();
        game.store().set(keys::championshipRace, c.race);
        game.store().set(keys::championshipMaps[1], c.secondMap);
        game.store().setString(c.flag, "x");
        game.enter("menu");
        EXPECT_TRUE(game.shown(c.shown));
        EXPECT_EQ(bool(game.shown("championship-panel")), c.raceAfter != 0);
        EXPECT_EQ(game.store().get(keys::championshipRace), c.raceAfter);
        EXPECT_EQ(game.store().has("second_race_map"), c.raceAfter != 0);
        EXPECT_FALSE(game.store().has(keys::championshipLost));

        // Entering again must not pay twice: the cash still equals a single prize, counted from an
        // empty store.
        game.enter("menu");
        EXPECT_EQ(game.store().get(keys::cash), c.prize);
    }
}

TEST(Championship, DrawsThreeDifferentMapsAndIdlesIfItCannot) {
    FrontGame game("menu");
    championate& series = *game.scene().find<championate>();
    for (int draw = 0; draw < 50; ++draw) {
        series._Exit_From_Competitive();
        EXPECT_EQ(std::set({series.rivals1, series.rivals2, series.rivals3}).size(), 3u);
    }

    // With two maps left, three different ones cannot be drawn. The exit and the accept together
    // must report one error, and the race stays at 0 instead of starting.
    series._rivals2.resize(2);
    series._Exit_From_Competitive();
    series._Accept_Turnir();
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("at least 3 maps")));
    EXPECT_EQ(game.store().get(keys::championshipRace), 0);
}

}  // namespace
}  // namespace cs
