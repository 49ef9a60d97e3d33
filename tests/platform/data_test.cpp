/*
 * Writes small TOML files into a temporary folder, loads them through Data and checks either the
 * values read or the DataError thrown. The error checks share one matcher that looks for a part of
 * the message, so they pin the file name, the line and the key path without fixing the whole text.
 * The last test lays one file over another, where a merged value must still know which file it
 * came from.
 */
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

auto failsWith(const std::string& message) {
    return testing::ThrowsMessage<DataError>(HasSubstr(message));
}

TEST(Data, AMistakeNamesTheFileTheLineAndTheValue) {
    using Value = const Data&;
    const struct {
        const char* text;
        std::function<void(Value)> read;
        const char* message;
    } cases[] = {{"= 1", [](Value) {}, ":3: "},
                 {"'wide'", [](Value v) { v.number(); }, ":3: 'road.x' must be a number"},
                 {"41", [](Value v) { v.number(4, 40); }, ":3: 'road.x' must be from 4 to 40"},
                 {"nan", [](Value v) { v.number(); }, ":3: 'road.x' must be from"},
                 {"1.5", [](Value v) { v.integer(); }, ":3: 'road.x' must be a whole number"},
                 {"inf", [](Value v) { v.integer(); }, ":3: 'road.x' must be from"},
                 {"[1, 2]", [](Value v) { v.vec3(); }, ":3: 'road.x' must be [x, y, z]"},
                 {"[1,\ntrue]", [](Value v) { v.vec2(); }, ":4: 'road.x[1]' must be a number"},
                 {"[]", [](Value v) { v.items(2); }, ":3: 'road.x' needs at least 2"},
                 {"'#12345g'", [](Value v) { v.color(); }, ":3: 'road.x' must be a colour"},
                 {"{}", [](Value v) { v["y"]; }, ":3: 'road.x' lacks 'y'"},
                 {"'ice'",
                  [](Value v) {
                      v.choice<int>({{"tar", 0}, {"sand", 1}});
                  },
                  ":3: 'road.x' must be one of: tar, sand"}};

    const TempFolder folder;
    for (const auto& c : cases) {
        const auto file = folder.write("map.toml", fmt::format("# A map\n[road]\nx = {}\n", c.text));
        // Loading belongs inside the lambda: the first case writes "x = = 1", which throws before
        // there is any value to read.
        EXPECT_THAT([&] { c.read(Data::load(file)["road"]["x"]); },
                    failsWith(std::string("map.toml") + c.message));
    }
    EXPECT_THAT([&] { Data::load(folder.path() / "none.toml"); },
                failsWith("none.toml: the file is missing"));
}

TEST(Data, KeysKeepTheOrderOfTheFile) {
    const TempFolder folder;
    const Data data = Data::load(folder.write("order.toml", "z = 1\na = { y = 1, b = 2 }\n"));
    EXPECT_THAT(data.keys(), ElementsAre("z", "a"));
    EXPECT_THAT(data["a"].keys(), ElementsAre("y", "b"));
}

TEST(Data, OwnSettingsReplaceKnownValuesAndAreBlamedForTheirMistakes) {
    const TempFolder folder;
    const Data defaults = Data::load(folder.write("defaults.toml", "[window]\nwidth = 1\nheight = 2\n"));
    const auto with = [&](const char* own) {
        return defaults.overlaid(Data::load(folder.write("own.toml", own)));
    };

    const Data window = with("[window]\nwidth = 5")["window"];
    EXPECT_EQ(window["width"].integer(), 5);
    EXPECT_EQ(window["height"].integer(), 2);
    // 5 is outside 0 to 4, and the blame falls on own.toml because the width came from there.
    EXPECT_THAT([&] { window["width"].integer(0, 4); }, failsWith("own.toml:2"));
    EXPECT_THAT([&] { with("[window]\nwidht = 5"); }, failsWith("own.toml:2: 'window.widht' is not a known"));
    EXPECT_THAT([&] { with("window = 5"); }, failsWith("own.toml:1: 'window' has the wrong type"));
}

}  // namespace
}  // namespace cs
