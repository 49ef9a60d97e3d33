/*
 * Checks the daily calendar through the real menu, then the granting of goods and the text form of
 * local times by themselves. A calendar case writes the count of starts, the day and the stamp of
 * the last showing to the store, and only then sets the date and enters the menu, because the
 * calendar decides at that moment. What it offers and what it stores are read back afterwards.
 * Stored days count from 0, those on screen from 1.
 */
#include "garage/progression/daily_rewards.h"

#include "common/keys.h"
#include "support/front_game.h"

namespace cs {
namespace {

using namespace std::chrono;

// A date that cannot be read makes value() throw, so a mistyped one ends the test instead of
// giving a wrong time.
local_seconds at(const char* text) {
    return readLocalTime(text).value();
}

/// The real menu, whose calendar looks at the date when it starts.
class Calendar : public testing::Test {
protected:
    void startOn(const char* date) {
        game.engine().clock().setDate(at(date));
        game.enter("menu");
    }
    // Gives the first day marked as today's. "none" means that the calendar is open without such a
    // day, "hidden" that it is not open at all.
    std::string offered() {
        for (int day = 1; day <= 7; ++day) {
            if (game.shown(fmt::format("day-{}-today", day))) return fmt::format("day-{}", day);
        }
        return game.shown("daily-rewards") ? "none" : "hidden";
    }

    // Begins outside the menu, so that no start is counted before a test has prepared the store.
    FrontGame game{"boot"};
};

// Two measures are at work. Opening goes by the calendar date: 23:00 to 00:30 is a new day after
// 90 minutes. Starting again goes by elapsed time: 47 hours and 48 hours before noon on 1 March
// both fall on 27 February, but only the latter returns to day 1. A stamp that cannot be read
// counts as none, and one in the future still opens the next day.
TEST_F(Calendar, OpensOnceADayFromTheSecondStartAndStartsAgainAfterTwoDays) {
    const struct {
        const char* label;
        const char* shownAt;  ///< Nothing: absent.
        int day;
        const char* now;
        const char* offered;
        int dayAfter;
    } cases[] = {
        {"first showing", nullptr, 3, "2026-03-01 12:00:00", "day-1", 0},
        {"same day", "2026-03-01 00:00:01", 3, "2026-03-01 23:59:59", "hidden", 3},
        {"yesterday", "2026-02-28 23:00:00", 3, "2026-03-01 00:30:00", "day-4", 3},
        {"47 hours", "2026-02-27 13:00:00", 3, "2026-03-01 12:00:00", "day-4", 3},
        {"48 hours", "2026-02-27 12:00:00", 3, "2026-03-01 12:00:00", "day-1", 0},
        {"49 hours", "2026-02-27 11:00:00", 6, "2026-03-01 12:00:00", "day-1", 0},
        {"a bad stamp", "yesterday", 3, "2026-03-01 12:00:00", "day-1", 0},
        {"no such date", "2026-02-30 12:00:00", 3, "2026-03-01 12:00:00", "day-1", 0},
        {"clock set back", "2026-03-05 12:00:00", 3, "2026-03-01 12:00:00", "day-4", 3},
        {"last day", "2026-02-28 12:00:00", 6, "2026-03-01 12:00:00", "day-7", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // With one start already counted, the coming one is the second, the earliest that may show
        // the calendar.
        game.store().set(keys::calendarStarts, 1);
        game.store().set(keys::calendarDay, c.day);
        if (c.shownAt) {
            game.store().set(keys::calendarShownAt, c.shownAt);
        } else {
            // The cases share one store, so the stamp of an earlier case has to go.
            game.store().erase(keys::calendarShownAt.name);
        }
        startOn(c.now);
        EXPECT_EQ(offered(), c.offered);
        EXPECT_EQ(game.store().get(keys::calendarDay), c.dayAfter);
        EXPECT_EQ(game.store().get(keys::calendarStarts), 2);
        // The stamp marks a showing, and only a showing.
        const std::string hidden = c.shownAt ? c.shownAt : "";
        EXPECT_EQ(game.store().get(keys::calendarShownAt),
                  std::string(c.offered) == "hidden" ? hidden : c.now);
    }
}

TEST_F(Calendar, TheFirstStartEverShowsNothing) {
    startOn("2026-03-01 12:00:00");
    EXPECT_EQ(offered(), "hidden");
    EXPECT_EQ(game.store().get(keys::calendarStarts), 1);
    EXPECT_FALSE(game.store().has(keys::calendarShownAt.name));
    // The date has not moved, but the first start left no stamp, so this one counts as a first
    // showing.
    game.enter("menu");
    EXPECT_EQ(offered(), "day-1");
}

// Valid days are 0 to 6. The cases take the nearest value on either side and the largest int,
// which would overflow if one were added to it.
TEST_F(Calendar, ADayOutsideTheRowOpensNoneAndStartsItAgain) {
    for (const int day : {7, -1, INT_MAX}) {
        SCOPED_TRACE(day);
        game.store().set(keys::calendarStarts, 5);
        game.store().set(keys::calendarDay, day);
        game.store().set(keys::calendarShownAt, "2026-02-28 12:00:00");
        startOn("2026-03-01 12:00:00");
        EXPECT_THAT(game.takeErrors(),
                    testing::ElementsAre(fmt::format("Ошибка: _days ({0}) вышел за границы массива!", day)));
        EXPECT_EQ(offered(), "none");
        EXPECT_EQ(game.store().get(keys::calendarDay), 0);
    }
}

// The stored day moves on at the claim, not at the showing: 2 becomes 3, and 6 goes back to 0.
TEST_F(Calendar, ADayIsClaimedOnceAndTheLastStartsTheRowAgain) {
    const struct {
        int day;
        const char* key;
        int before, after;
        int dayAfter;
    } cases[] = {{0, "cash", 100, 2100, 1}, {2, "drift_stars", 4, 6, 3}, {6, "repka", 0, 1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        game.store().set(keys::calendarStarts, 5);
        game.store().set(keys::calendarDay, c.day);
        game.store().set(keys::calendarShownAt, "2026-02-28 12:00:00");
        game.store().setInt(c.key, c.before);
        startOn("2026-03-01 12:00:00");

        const std::string day = fmt::format("day-{}", c.day + 1);
        // Held from before the press, so that the same button can be examined afterwards.
        const Ref<Button> button = game.shown(day)->get<Button>();
        game.press(day);
        EXPECT_EQ(game.store().getInt(c.key), c.after);
        EXPECT_EQ(game.store().get(keys::calendarDay), c.dayAfter);
        EXPECT_FALSE(button->interactable);
        EXPECT_TRUE(game.shown(day + "-claimed"));
        EXPECT_TRUE(game.shown("accepted"));
        EXPECT_EQ(offered(), "none");
    }
    // The first case left 2100. The other 15000 came with the later two, whose own checks look at
    // different keys.
    EXPECT_EQ(game.store().get(keys::cash), 2100 + 15000);
}

// Counted goods add up and stop at INT_MAX: INT_MAX - 1 plus 25 must not wrap round. Text under a
// counted key is taken as nothing, giving 25. Goods that are not counted get the marker only if
// the key is absent, so an existing value stays, whatever its type.
TEST(Grant, CountsFromNothingAndMarksWhatIsNotCountedOnlyOnce) {
    const struct {
        bool countable;
        std::optional<Store::Value> before;
        Store::Value after;
    } cases[] = {
        {true, std::nullopt, 25},
        {true, 5, 30},
        {true, std::string("text"), 25},
        {true, INT_MAX - 1, INT_MAX},
        {false, std::nullopt, std::string(PPAddItem::presenceMarker)},
        {false, std::string("From Promo!"), std::string("From Promo!")},
        {false, 7, 7},
    };
    for (const auto& c : cases) {
        TestGame game;
        if (c.before) {
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    // Only the branch for the type held is compiled, since the setters take
                    // different types.
                    if constexpr (std::is_same_v<T, int>) game.store().setInt("goods", value);
                    if constexpr (std::is_same_v<T, float>) game.store().setFloat("goods", value);
                    if constexpr (std::is_same_v<T, std::string>) game.store().setString("goods", value);
                },
                *c.before);
        }
        auto& grant = game.scene().create("grant").add<PPAddItem>();
        grant._String = "goods";
        grant._isCountable = c.countable;
        grant._Count = 25;
        grant.AddItem();
        // Variants are equal only if their types match too, so 25 stored as a float would fail.
        EXPECT_EQ(*game.store().find("goods"), c.after);
    }
}

// The whole text has to fit the form: a trailing space, a "T" in the middle or a leading letter is
// refused, and so are hour 24 and month 13.
TEST(LocalTime, ReadsBackWhatItWritesAndNothingElse) {
    EXPECT_EQ(localTimeText(at("2026-03-01 09:05:07")), "2026-03-01 09:05:07");
    EXPECT_EQ(localTimeText(local_days(2025y / 12 / 31) + 23h + 59min + 59s), "2025-12-31 23:59:59");
    for (const char* bad : {"", "2026-03-01", "2026-03-01 24:00:00", "2026-13-01 12:00:00",
                            "2026-03-01 12:00:00 ", "2026-03-01T12:00:00", "x2026-03-01 12:00:00"}) {
        EXPECT_FALSE(readLocalTime(bad)) << bad;
    }
}

}  // namespace
}  // namespace cs
