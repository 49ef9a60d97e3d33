#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/random.h"
#include "platform/store/save_file.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace cs {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// What some keys hold, absent where empty.
using State = std::map<std::string, std::optional<Store::Value>, std::less<>>;

/// One thing a player does that moves money and goods: before it, the keys hold `before`, and once it is
/// done, `after`. A save holds one or the other, never a mixture.
struct Deal {
    std::string name;
    State before;
    std::string play;  ///< Script lines, from any scene.
    State after;
};

const std::string dealKey = "test-deal";

State cash(int amount, State others = {}) {
    others.emplace("cash", amount);
    return others;
}

const std::vector<Deal>& deals() {
    const std::string orrin =
        "scene garage\nwait 0.5\nclick car-shop\nwait 0.5\nclick class-D\nclick model-orrin\n";
    static const std::vector<Deal> all = {
        {"a car", cash(60000, {{"mazdarx8_stock_was_bought", {}}}), orrin + "click buy-orrin-0",
         cash(10000, {{"mazdarx8_stock_was_bought", "car in garage"}})},
        {"its tune",
         cash(20000, {{"mazdarx8_stock_was_bought", "car in garage"}, {"mazdarx8_tune1_was_bought", {}}}),
         orrin + "click buy-orrin-1",
         cash(5000, {{"mazdarx8_stock_was_bought", "car in garage"},
                     {"mazdarx8_tune1_was_bought", "car in garage"}})},
        {"wheels", cash(12000, {{"_wheel_chrome_bought", {}}}),
         "scene garage\nwait 0.5\nclick wheel-shop\nwait 0.5\nclick buy-wheels-chrome",
         cash(2000, {{"_wheel_chrome_bought", "wheel bought"}})},
        {"an engine step", cash(10000, {{"boost_acceleration", 5}}),
         "scene garage\nwait 0.5\nclick upgrades\nwait 0.5\nclick upgrade-engine",
         cash(0, {{"boost_acceleration", 10}})},
        {"a grip step sold back", cash(100, {{"boost_grip_losing", 3}}),
         "scene garage\nwait 0.5\nclick upgrades\nwait 0.5\nclick downgrade-grip",
         cash(1350, {{"boost_grip_losing", 2}})},
        {"a box for reputation",
         {{"repka", 4700}, {"WINTER_CASE_2025", 0}},
         "scene menu\nwait 0.5\nclick shop\nwait 0.5\nclick market\nwait 0.5\nclick market-buy-winter-box",
         {{"repka", 4450}, {"WINTER_CASE_2025", 1}}},
        {"an achievement's prize", cash(0, {{"can_get_ach_champion", "y"}, {"ach_champ", {}}}),
         "scene menu\nwait 0.5\nclick career\nwait 0.5\nclick claim-champion",
         cash(55000, {{"can_get_ach_champion", "y"}, {"ach_champ", "achievement got"}})},
        {"a daily reward", cash(0, {{"DayRews", 0}}),
         "set int FirstEnteringSkipDailyReward 1\nset string LastRewardTime 2027-02-09 11:00:00\n"
         "scene menu\nwait 0.5\nclick day-1",
         cash(2000, {{"DayRews", 1}})},
        {"a race won", cash(0, {{"MMR", 0}}),
         "scene solo-beach\nautopilot on\nuntil shown win 80\nwait 0.5\nautopilot off",
         cash(1750, {{"MMR", 0}})},
    };
    return all;
}

std::string setLine(const std::string& key, const std::optional<Store::Value>& value) {
    if (!value) return fmt::format("unset {}\n", key);
    if (const int* number = std::get_if<int>(&*value)) return fmt::format("set int {} {}\n", key, *number);
    return fmt::format("set string {} {}\n", key, std::get<std::string>(*value));
}

std::string expectLine(const std::string& key, const std::optional<Store::Value>& value) {
    if (!value) return fmt::format("expect absent {}\n", key);
    if (const int* number = std::get_if<int>(&*value))
        return fmt::format("expect int {} == {}\n", key, *number);
    return fmt::format("expect string {} == {}\n", key, std::get<std::string>(*value));
}

/// Every deal in turn, `rounds` times. The number of the deal and the keys it starts from are written in one
/// frame.
std::string dealsScript(int rounds) {
    std::string script =
        "date 2027-02-10 12:00:00\n"
        "set int count_for_ads -1000000\n"                  // No breaks for advertisements,
        "set string LastRewardTime 2027-02-10 11:00:00\n";  // and the daily rewards were shown today.
    for (std::size_t step = 0; step < rounds * deals().size(); ++step) {
        const std::size_t number = step % deals().size();
        const Deal& deal = deals()[number];
        script += fmt::format("# {}\nset int {} {}\n", deal.name, dealKey, number);
        for (const auto& [key, value] : deal.before) script += setLine(key, value);
        script += deal.play + "\n";
        for (const auto& [key, value] : deal.after) script += expectLine(key, value);
    }
    return script;
}

/// The game, playing `script` against the save in `folder`, in a process of its own.
class GameProcess {
public:
    GameProcess(const fs::path& folder, const fs::path& script) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "log").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string data = (folder / "save").string();
        const char* arguments[] = {PLAYTEST_PROGRAM, "--data", data.c_str(), script.c_str(), nullptr};
        // Its scratch folders, which a kill leaves behind, go with the test's.
        std::vector<std::string> variables = {"TMPDIR=" + folder.string()};
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with("TMPDIR=")) variables.emplace_back(*variable);
        }
        std::vector<char*> environment;
        environment.reserve(variables.size() + 1);
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        const int failed = posix_spawn(&process_, PLAYTEST_PROGRAM, &actions, nullptr,
                                       const_cast<char**>(arguments), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) throw std::runtime_error("cannot start " PLAYTEST_PROGRAM);
    }
    GameProcess(const GameProcess&) = delete;
    ~GameProcess() {
        if (process_ > 0) end(SIGKILL);
    }

    /// Waits for it to end of itself, and returns whether it played the whole script.
    bool finish() { return end(0) == 0; }
    /// Ends it, unless it has ended; returns its status as `waitpid` gives it.
    int end(int signal) {
        if (signal) ::kill(process_, signal);
        int status = 0;
        waitpid(process_, &status, 0);
        process_ = 0;
        return status;
    }

private:
    pid_t process_ = 0;
};

/// The killed save's keys that a whole run also writes hold the type it gives them.
void expectTypesOf(const Store::Values& saved, const Store::Values& reference) {
    for (const auto& [key, value] : saved) {
        const auto found = reference.find(key);
        if (found != reference.end()) {
            EXPECT_EQ(value.index(), found->second.index()) << key;
        }
    }
}

/// The save holds a deal whole, or not at all.
void expectWholeDeal(const Store::Values& saved) {
    const auto started = saved.find(dealKey);
    if (started == saved.end()) return;  // Killed before the first.
    const int* number = std::get_if<int>(&started->second);
    ASSERT_TRUE(number && *number >= 0 && *number < std::ssize(deals()));
    const Deal& deal = deals()[*number];
    State held;
    for (const auto& [key, value] : deal.before) {
        const auto found = saved.find(key);
        held.emplace(key, found == saved.end() ? std::nullopt : std::optional(found->second));
    }
    EXPECT_TRUE(held == deal.before || held == deal.after) << "half of " << deal.name;
}

std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

#ifdef __SANITIZE_ADDRESS__
constexpr int usualKills = 6;  // Each game is several times slower.
#else
constexpr int usualKills = 20;
#endif

int numberFrom(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : fallback;
}

// A player who buys, sells back, claims and races, killed at random moments; now and then the save is also
// cut short or overwritten between two games. KILLS sets how many, for a long run by hand.
TEST(KilledGame, LeavesAReadableSaveWithNoHalfDeal) {
    // The game plays far faster than real time, and its save is written a few times a second.
    constexpr int rounds = 6;
    const TempFolder folder;
    const fs::path script = folder.write("deals.play", dealsScript(rounds));

    const Clock::time_point started = Clock::now();
    ASSERT_TRUE(GameProcess(folder.path(), script).finish()) << contentsOf(folder.path() / "log");
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    const Store::Values reference = readSaveFile(folder.path() / "save" / "save.db");
    remove_all(folder.path() / "save");

    const fs::path save = folder.path() / "save" / "save.db";
    Random random(numberFrom("KILL_SEED", 1));
    std::optional<std::string> damage;  ///< Written over the save, and not yet found by a game.
    int setAside = 0;
    // Whether the last game found the damage, if there was any: it sets the file aside and says so.
    const auto damageFound = [&] {
        if (!damage) return true;
        const fs::path aside = fmt::format("{}.damaged-{}", save.string(), setAside + 1);
        if (exists(aside)) {
            EXPECT_EQ(contentsOf(aside), *damage);
            EXPECT_THAT(contentsOf(folder.path() / "log"), testing::HasSubstr("was set aside"));
            ++setAside;
        } else if (contentsOf(save) == *damage) {
            return false;  // It had not come as far as to read it.
        }
        damage.reset();
        return true;
    };

    const int kills = numberFrom("KILLS", usualKills);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        {
            GameProcess game(folder.path(), script);
            std::this_thread::sleep_for(length * random.value());
            game.end(SIGKILL);
        }
        if (!damageFound()) continue;

        // The save and the copy that the game falls back on, where the game came as far as to write them.
        for (const fs::path& file : {save, folder.path() / "save" / "save-backup.db"}) {
            if (!exists(file)) continue;
            Store::Values saved;
            ASSERT_NO_THROW(saved = readSaveFile(file)) << file << contentsOf(folder.path() / "log");
            expectTypesOf(saved, reference);
            expectWholeDeal(saved);
        }

        if (kill % 5 == 4 && exists(save)) {
            const std::string whole = contentsOf(save);
            damage = random.chance(0.5f) ? whole.substr(0, random.integer(0, static_cast<int>(whole.size())))
                                         : std::string(random.integer(1, 9000), 'x');
            folder.write("save/save.db", *damage);
        }
    }

    // A game that is left alone plays the whole script from what is left, and nothing else was set aside.
    EXPECT_TRUE(GameProcess(folder.path(), script).finish()) << contentsOf(folder.path() / "log");
    EXPECT_TRUE(damageFound());
    EXPECT_FALSE(fs::exists(fmt::format("{}.damaged-{}", save.string(), setAside + 1)));
    EXPECT_TRUE(kills < 5 || setAside > 0);
}

}  // namespace
}  // namespace cs
