#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <climits>
#include <ostream>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own allocator, which GCC gives no header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "driving/vehicle/player_controller.h"
#include "frontend/account/cloud_lists.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "playtest/script.h"

namespace cs::playtest {

namespace {

/// Every name in the game's list of store keys, read from it by the build.
constexpr std::string_view storedKeys[] = {
#include "playtest/stored_key_names.inc"
};

/// A frame drawn and thrown away.
constexpr std::string_view drawFrame = "shot /dev/null";

/// The buttons that quit the game, the menu's and the boot screen's, which would end the run.
constexpr std::array<std::string_view, 2> quitButtons{"exit", "quit"};

/// Pieces of text that fields tend to get wrong: other scripts, joiners, marks that pile up, the direction
/// turned round, pictographs outside the basic plane, and what a format, a query or a path would take in.
constexpr std::string_view oddTexts[] = {
    "Дрифт",
    "日本語のテキスト",
    "🏎️💨🔥",
    "\u202Eesrever",
    "e\u0301\u0301\u0301\u0301",
    "\u200B\u200D\uFEFF",
    "𝕯𝖗𝖎𝖋𝖙",
    "مرحبا بالعالم",
    "{}{0}%s%n%d",
    "'; DROP TABLE save; --",
    "../../..",
    "Z̵̡̛a̴l̸g̷o̶",
    "\uFFFD\uFFFF",
    "👨‍👩‍👧‍👦🏳️‍🌈",
    "null",
};

constexpr std::string_view extremeInts[] = {"-2147483648", "2147483647", "-1", "0", "2147483646"};
constexpr std::string_view extremeFloats[] = {"nan", "inf", "-inf", "-1", "3.4e38", "-3.4e38", "1e-45"};

/// One of `choices`, by the seed.
template <class T, std::size_t count>
const T& oneOf(Random& random, const T (&choices)[count]) {
    return choices[static_cast<std::size_t>(random.integer(0, static_cast<int>(count)))];
}

std::string trimmed(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    while (!text.empty() && blank(text.back())) text.pop_back();
    const auto first = std::ranges::find_if_not(text, blank);
    return {first, text.end()};
}

}  // namespace

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

Monkey::Monkey(Playthrough& game, const Setup& setup, std::ostream& transcript)
    : game_(game), setup_(setup), transcript_(transcript), random_(setup.seed) {}

void Monkey::play() {
    transcript_ << "# What the monkey did with the seed " << setup_.seed
                << (setup_.spoiltSave ? ", on a spoilt save" : ", on an empty save") << std::endl;
    // What the cloud was doing when the player signed out fails, and the game tells so.
    run({fmt::format("seed {}", setup_.seed), "allow nobody is signed in"});
    run(dateLine());
    if (setup_.spoiltSave) run(spoilSave());

    const double length = setup_.minutes * 60;
    nextSample_ = length * warmUp;
    while (played() < length) {
        // Drawn now and then, so that what only drawing does, such as shaping the odd texts, is tried too.
        // The first time comes at once, so that the renderer has been made before the heap is watched.
        if (steps_ % drawEvery == 0) run({std::string(drawFrame)});
        run(nextStep());
        ++steps_;
        watch();
    }
    checkHeap();
    run({"# The time is up."});
}

double Monkey::played() const {
    return static_cast<double>(game_.framesPlayed()) / Playthrough::framesPerSecond;
}

void Monkey::run(const Lines& lines) {
    for (const std::string& line : lines) {
        transcript_ << line << std::endl;
        if (line.starts_with('#')) continue;
        try {
            playLine(game_, line, transcript_);
        } catch (const std::exception& error) {
            throw Failure("after {:.1f} s of game time, at step {}: {}: {}", played(), steps_, line,
                          error.what());
        }
    }
}

Monkey::Lines Monkey::spoilSave() {
    std::set<std::string_view> keys(std::begin(storedKeys), std::end(storedKeys));
    for (const auto list : {cloud::stringKeys(), cloud::intKeys(), cloud::floatKeys()})
        keys.insert(list.begin(), list.end());

    // The game tells that it cannot back up a text longer than the cloud keeps.
    Lines lines{"# A save with wrong types and extreme values", "allow The backup leaves out"};
    for (const std::string_view key : keys) {
        if (random_.chance(0.85f)) lines.push_back(spoiltValue(key));
    }
    return lines;
}

std::string Monkey::spoiltValue(std::string_view key) {
    switch (random_.integer(0, 3)) {
        case 0: return fmt::format("set int {} {}", key, oneOf(random_, extremeInts));
        case 1: return fmt::format("set float {} {}", key, oneOf(random_, extremeFloats));
        default: break;
    }
    std::string text;
    switch (random_.integer(0, 5)) {
        case 0: break;
        case 1: text.assign(65536, 'x'); break;
        case 2:
            for (int piece = 0; piece < 2000; ++piece) text += oneOf(random_, oddTexts);
            break;
        case 3: text = oneOf(random_, extremeInts); break;
        default: text = "9999-99-99 99:99:99"; break;
    }
    return trimmed(fmt::format("set string {} {}", key, text));
}

Monkey::Lines Monkey::dateLine() {
    // Now and then on a day of an event, or at the turn of a year.
    static constexpr int eventDays[][2] = {{10, 31}, {11, 1}, {12, 31}, {1, 1}, {2, 29}};
    int month = random_.integer(1, 13);
    int day = random_.integer(1, 29);
    if (random_.chance(0.4f)) {
        const auto& event = oneOf(random_, eventDays);
        month = event[0];
        day = event[1];
    }
    const int year = day == 29 && month == 2 ? 2028 : random_.integer(2024, 2028);
    return {fmt::format("date {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, random_.integer(0, 24),
                        random_.integer(0, 60), random_.integer(0, 60))};
}

Monkey::Lines Monkey::nextStep() {
    const std::vector<std::string> widgets = pressable();
    if (driving() && random_.chance(0.3f)) return drive();
    const std::string signInPage = game_.browser().lastOpened("/signin?");
    if (signInPage != signInPage_ && random_.chance(0.6f)) {
        // The player goes through with it on the page, at once or later.
        signInPage_ = signInPage;
        return {fmt::format("{} Monkey{} sideways-always",
                            std::exchange(signedUp_, true) ? "signin" : "signup", setup_.seed)};
    }

    const float roll = random_.value();
    if (!widgets.empty() && roll < 0.45f) return click(widgets);
    if (!widgets.empty() && roll < 0.50f) return hold(widgets);
    if (roll < 0.62f) return tapKey();
    if (roll < 0.72f) return typeText();
    if (roll < 0.77f) return drag();
    if (roll < 0.80f) return scroll();
    if (roll < 0.88f) return drive();
    if (!widgets.empty() && roll < 0.91f) return fumble(widgets);
    if (roll < 0.915f) return dateLine();  // The player sets the clock, or travels.
    if (roll < 0.918f) return wait(30, 300);
    return wait(0.05, 6);
}

const std::string& Monkey::someWidget(const std::vector<std::string>& widgets) {
    // What has been pressed less comes up more, so that the monkey gets round the whole game.
    const auto weight = [&](const std::string& widget) { return 1.0 / (1 + presses_[widget]); };
    double total = 0;
    for (const std::string& widget : widgets) total += weight(widget);
    double left = total * random_.value();
    auto chosen = widgets.begin();
    while (std::next(chosen) != widgets.end() && (left -= weight(*chosen)) > 0) ++chosen;
    ++presses_[*chosen];
    return *chosen;
}

Monkey::Lines Monkey::click(const std::vector<std::string>& widgets) {
    return {"click " + someWidget(widgets)};
}

Monkey::Lines Monkey::hold(const std::vector<std::string>& widgets) {
    const std::string& widget = someWidget(widgets);
    return {"hold " + widget, "wait " + seconds(0.1, 4), "release " + widget};
}

Monkey::Lines Monkey::fumble(const std::vector<std::string>& widgets) {
    // The second press lands wherever the place is by then, as a drag that goes nowhere.
    const std::string& first = someWidget(widgets);
    const std::string& second = random_.chance(0.5f) ? first : someWidget(widgets);
    const Vec2 share = game_.player().centreOf(second) / Vec2(game_.engine().screenSize());
    const std::string press = fmt::format("drag {0:.3f} {1:.3f} {0:.3f} {1:.3f} 0", share.x, share.y);
    if (&first == &second) return {"click " + first, press};  // Twice, quickly.
    return {"hold " + first, press, "release " + first};      // Both at once.
}

Monkey::Lines Monkey::tapKey() {
    static constexpr std::string_view keys[] = {
        "a",     "b",  "c",    "d",    "e",     "f",     "g",       "h",   "i",         "j",      "k",
        "l",     "m",  "n",    "o",    "p",     "q",     "r",       "s",   "t",         "u",      "v",
        "w",     "x",  "y",    "z",    "space", "enter", "escape",  "tab", "backspace", "delete", "left",
        "right", "up", "down", "home", "end",   "shift", "control", "f3"};
    // The ways out come up more often than the rest.
    const std::string_view key =
        random_.chance(0.3f) ? (random_.chance(0.5f) ? "escape" : "enter") : oneOf(random_, keys);
    return {fmt::format("key down {}", key), "wait " + seconds(0, 0.5), fmt::format("key up {}", key)};
}

Monkey::Lines Monkey::drive() {
    if (random_.chance(0.5f)) {
        return {random_.chance(0.7f) ? "autopilot on" : "autopilot grip", "wait " + seconds(2, 40),
                "autopilot off"};
    }
    static constexpr std::string_view controls[] = {"w", "s", "a", "d", "space"};
    Lines down, up;
    for (const std::string_view key : controls) {
        if (!random_.chance(0.4f)) continue;
        down.push_back(fmt::format("key down {}", key));
        up.push_back(fmt::format("key up {}", key));
    }
    down.push_back("wait " + seconds(0.2, 5));
    down.insert(down.end(), up.begin(), up.end());
    return down;
}

Monkey::Lines Monkey::typeText() {
    // The console's commands, with arguments of every kind.
    static constexpr std::string_view commands[] = {"/help",     "/clear",   "/language",       "/nick",
                                                    "/gamepage", "/youtube", "/cameradistance", "/random"};
    static constexpr std::string_view arguments[] = {"",     "eng", "rus",   "-1",
                                                     "1e39", "nan", "300,5", "99999999999"};
    if (random_.chance(0.2f)) {
        const std::string_view argument =
            random_.chance(0.5f) ? oneOf(random_, arguments) : oneOf(random_, oddTexts);
        return {trimmed(fmt::format("type {} {}", oneOf(random_, commands), argument)), "key down enter",
                "key up enter"};
    }
    std::string text;
    switch (random_.integer(0, 4)) {
        case 0:  // A word.
            for (int letter = random_.integer(1, 16); letter > 0; --letter)
                text += static_cast<char>(random_.integer('!', '~' + 1));
            break;
        case 1:  // Far more than any field wants.
            for (int letter = random_.integer(500, 4000); letter > 0; --letter)
                text += static_cast<char>(random_.integer(' ', '~' + 1));
            break;
        default:
            for (int piece = random_.integer(1, 6); piece > 0; --piece) text += oneOf(random_, oddTexts);
            break;
    }
    Lines lines{trimmed("type " + text)};
    if (random_.chance(0.3f)) {
        const char* key = random_.chance(0.5f) ? "enter" : "backspace";
        lines.push_back(fmt::format("key down {}", key));
        lines.push_back(fmt::format("key up {}", key));
    }
    return lines;
}

Monkey::Lines Monkey::drag() {
    const auto share = [&] { return random_.value(); };
    return {fmt::format("drag {:.3f} {:.3f} {:.3f} {:.3f} {}", share(), share(), share(), share(),
                        seconds(0, 1.5))};
}

Monkey::Lines Monkey::scroll() {
    return {fmt::format("scroll {:.3f} {:.3f} {:.1f} {:.1f}", random_.value(), random_.value(),
                        random_.chance(0.8f) ? 0.0f : random_.range(-5, 5), random_.range(-8, 8))};
}

Monkey::Lines Monkey::wait(double low, double high) {
    return {"wait " + seconds(low, high)};
}

std::string Monkey::seconds(double low, double high) {
    return fmt::format("{:.2f}", random_.range(static_cast<float>(low), static_cast<float>(high)));
}

std::vector<std::string> Monkey::pressable() const {
    std::vector<std::string> names;
    for (const Ref<Object>& widget : game_.engine().ui().pressable()) {
        if (std::ranges::find(quitButtons, widget->name) == quitButtons.end() && !widget->name.empty() &&
            std::ranges::find(names, widget->name) == names.end())
            names.push_back(widget->name);
    }
    return names;
}

bool Monkey::driving() const {
    const List<Ref<PlayerController>> cars = game_.engine().scene().findAll<PlayerController>();
    return std::ranges::any_of(cars, [](const Ref<PlayerController>& car) { return car->inControl; });
}

void Monkey::watch() {
    const double now = played();
    const std::string scene(game_.engine().scenes().currentName());
    const bool stuck = pressable().empty() && !driving();
    if (scene != scene_) transcript_ << "# in the scene " << scene << std::endl;
    if (scene != scene_ || !stuck) stuckSince_ = -1;
    if (stuck && stuckSince_ < 0) stuckSince_ = now;
    scene_ = scene;
    if (stuckSince_ >= 0 && now - stuckSince_ > deadEnd)
        throw Failure(
            "after {:.1f} s of game time: a dead end in the scene '{}', where nothing has "
            "been pressable for {:.0f} s",
            now, scene, now - stuckSince_);

    if (now < nextSample_) return;
    nextSample_ = now + 15;
    // The renderer lets go of its copies of what the scene before drew only when it next draws, which between
    // the monkey's frames can take minutes. Drawn first, the heap is this scene's own, whatever came before.
    run({std::string(drawFrame)});
    const double watched = setup_.minutes * 60 * (1 - warmUp);
    const bool later = now - setup_.minutes * 60 * warmUp > watched / 2;
    Heap& heap = heap_[scene];
    std::size_t& low = later ? heap.later : heap.earlier;
    int& samples = later ? heap.laterSamples : heap.earlierSamples;
    low = samples++ == 0 ? heapInUse() : std::min(low, heapInUse());
}

void Monkey::checkHeap() const {
    // Enough samples on both sides to tell a trend from a scene that was met in two states.
    static constexpr int samplesNeeded = 4;
    static constexpr std::size_t slack = 16 << 20;
    for (const auto& [scene, heap] : heap_) {
        if (heap.earlierSamples < samplesNeeded || heap.laterSamples < samplesNeeded) continue;
        if (heap.later > heap.earlier + std::max(slack, heap.earlier / 10))
            throw Failure("the heap grew in the scene '{}' from {} to {} MiB", scene, heap.earlier >> 20,
                          heap.later >> 20);
    }
}

}  // namespace cs::playtest
