#include <atomic>
#include <climits>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/store/database.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace cs {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Polls `condition`. The limit only keeps a broken store from hanging the tests.
bool eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

void saveNow(Store& store) {
    store.save();
    store.endFrame();
}

/// While it lives, no file of this process can be written beyond `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class SavedGame : public testing::Test {
protected:
    Store open() { return Store(log, folder.path()); }
    fs::path file() const { return folder.path() / "save.db"; }
    Database database() const { return Database(file(), 10s); }

    /// Leaves a save of several pages in which "money" is 100.
    void playOnce() {
        Store store = open();
        for (int car = 0; car < 500; ++car) store.setString(fmt::format("car {}", car), "owned and paid for");
        store.setInt("money", 100);
    }

    bool moneyOnDiskIs(std::int64_t amount) const {
        return !database().run("SELECT 1 FROM store WHERE name = 'money' AND value = ?", {amount}).empty();
    }

    TempFolder folder;
    std::vector<std::string> errors;
    Log log{LogLevel::Silent, [this](LogLevel level, std::string_view line) {
                if (level == LogLevel::Error) errors.emplace_back(line);
            }};
};

TEST(Store, ReadsAnotherTypeAsAbsentAndSaturatesSums) {
    TestGame game;
    constexpr StoreKey<int> money{"money", 7};
    game.store().setString("money", "lots");
    EXPECT_EQ(game.store().get(money), 7);
    EXPECT_EQ(game.store().add(money, INT_MAX), INT_MAX);
    game.store().set(money, -2);
    EXPECT_EQ(game.store().add(money, INT_MIN), INT_MIN);
}

TEST_F(SavedGame, KeepsEveryValueAndItsType) {
    const Store::Values values = {{"int", INT_MIN},
                                  {"whole float", 3.0f},
                                  {"float", 0.1f},
                                  {"infinite", -INFINITY},
                                  {"digits", "12"},
                                  {"", ""},
                                  {"Имя'); DROP TABLE store; --", "Гонщик"},
                                  {"007", std::string("a\0\xff", 3)}};
    playOnce();
    {
        Store store = open();
        store.eraseAll();
        for (const auto& [name, value] : values) {
            if (const auto* whole = std::get_if<int>(&value)) store.setInt(name, *whole);
            if (const auto* real = std::get_if<float>(&value)) store.setFloat(name, *real);
            if (const auto* text = std::get_if<std::string>(&value)) store.setString(name, *text);
        }
        store.setFloat("nan", NAN);
        store.setInt("erased", 1);
        saveNow(store);
        store.erase("erased");
    }
    const Store store = open();
    for (const auto& [name, value] : values) EXPECT_THAT(store.find(name), testing::Pointee(value)) << name;
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    EXPECT_FALSE(store.has("erased") || store.has("money"));
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
}

TEST_F(SavedGame, WritesWholeFramesOnlyAndNeedsNoPrompting) {
    playOnce();
    Store store = open();
    store.setInt("money", 1);
    store.endFrame();
    store.setInt("money", 2);
    store.save();
    EXPECT_TRUE(eventually([&] { return moneyOnDiskIs(1); }));
    store.endFrame();
    EXPECT_TRUE(moneyOnDiskIs(2));
}

TEST_F(SavedGame, UnchangedValuesAreNotWritten) {
    playOnce();
    open().setFloat("nan", NAN);
    const fs::file_time_type longAgo = last_write_time(file()) - 1h;
    last_write_time(file(), longAgo);
    {
        Store store = open();
        store.setInt("money", 100);
        store.setFloat("nan", NAN);
        store.erase("never set");
        saveNow(store);
    }
    EXPECT_EQ(last_write_time(file()), longAgo);
}

TEST_F(SavedGame, DamageIsSetAsideAndTheLastGoodCopyUsed) {
    const auto overwrite = [&](std::size_t at, std::size_t count) {
        folder.write("save.db", folder.read("save.db").replace(at, count, count, '\x5a'));
    };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"garbage", [&] { folder.write("save.db", std::string(5000, 'x')); }},
        {"no bytes", [&] { resize_file(file(), 0); }},
        {"half gone", [&] { resize_file(file(), file_size(file()) / 2); }},
        {"last bytes gone", [&] { resize_file(file(), file_size(file()) - 3); }},
        {"corrupt page", [&] { overwrite(2 * 4096, 600); }},
        {"wrong schema", [&] { database().run("ALTER TABLE store RENAME value TO other"); }},
        {"blob", [&] { database().run("UPDATE store SET value = x'00' WHERE name = 'money'"); }},
        {"huge int", [&] { database().run("UPDATE store SET value = 1 << 40 WHERE name = 'money'"); }},
        {"huge float", [&] { database().run("UPDATE store SET value = 1e300 WHERE name = 'money'"); }}};

    playOnce();
    int count = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        const std::string damaged = folder.read("save.db");
        Store store = open();
        EXPECT_EQ(store.getInt("money"), 100 + count);
        store.setInt("money", 100 + ++count);
        saveNow(store);
        EXPECT_TRUE(moneyOnDiskIs(100 + count));
        const std::string aside = fmt::format("save.db.damaged-{}", count);
        EXPECT_TRUE(exists(folder.path() / aside) && folder.read(aside) == damaged);
    }
}

TEST_F(SavedGame, StartsAfreshWhenTheCopyIsDamagedToo) {
    folder.write("save.db", "garbage");
    folder.write("save-backup.db", "rubbish");
    open().setInt("money", 1);
    EXPECT_EQ(open().getInt("money"), 1);
    EXPECT_EQ(folder.read("save-backup.db.damaged-1"), "rubbish");
}

TEST_F(SavedGame, DamageDuringPlayLosesNothing) {
    playOnce();
    Store store = open();
    folder.write("save.db", std::string(5000, 'x'));
    store.setInt("money", 5);
    saveNow(store);
    EXPECT_TRUE(moneyOnDiskIs(5));
    EXPECT_TRUE(open().has("car 499"));
}

TEST_F(SavedGame, ALockedFileIsLeftAlone) {
    playOnce();
    {
        Database other = database();
        other.run("BEGIN EXCLUSIVE");
        Store store = open();
        EXPECT_EQ(store.getInt("money"), 100);
        other.run("COMMIT");
        store.setInt("money", 0);
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("locked")));
    EXPECT_TRUE(moneyOnDiskIs(100));
}

TEST_F(SavedGame, AFullDiskKeepsTheLastSaveAndIsTriedAgain) {
    playOnce();
    for (const rlim_t room : {rlim_t{0}, rlim_t{file_size(file())}}) {
        const FullDisk full(room);
        Store store = open();
        store.setInt("money", 0);
        store.setString("replay", std::string(100'000, 'x'));
        for (int attempt = 0; attempt < 3; ++attempt) saveNow(store);
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save"), HasSubstr("Cannot save")));
    EXPECT_TRUE(moneyOnDiskIs(100));

    Store store = open();
    {
        const FullDisk full(0);
        store.setInt("money", 7);
        saveNow(store);
    }
    EXPECT_TRUE(eventually([&] { return moneyOnDiskIs(7); }));
}

TEST_F(SavedGame, PlaysOnWhereNothingCanBeWritten) {
    Store store(log, folder.write("a file", "") / "saves");
    store.setInt("money", 5);
    saveNow(store);
    EXPECT_EQ(store.getInt("money"), 5);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("a file/saves")));
}

/// Buys a car in each frame, for ever, and reports how many of them `save` has vouched for.
[[noreturn]] void shopUntilKilled(Store store, std::atomic<int>& saved) {
    for (;;) {
        const int cars = store.add({"cars"}, 1);
        store.setString("receipt", std::string(20'000, 'x') + std::to_string(cars));
        if (cars % 50 == 0) store.save();
        store.setInt("spent", cars);
        store.endFrame();
        if (cars % 50 == 0) saved = cars;
    }
}

TEST_F(SavedGame, AKillLeavesWholeFramesAndEverythingSaved) {
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>(0);
    Random random(1);
    for (int round = 0; round < 25; ++round) {
        const int before = saved;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) shopUntilKilled(open(), saved);
        // The first rounds catch it creating the file.
        EXPECT_TRUE(round < 5 || eventually([&] { return saved > before; }));
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 1000 * (round + 1))));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store store = open();
        const int cars = store.getInt("cars");
        EXPECT_GE(cars, saved);
        EXPECT_EQ(store.getInt("spent"), cars);
        EXPECT_TRUE(store.getString("receipt", "x0").ends_with(fmt::format("x{}", cars)));
    }
    EXPECT_FALSE(exists(folder.path() / "save.db.damaged-1"));
    munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace cs
