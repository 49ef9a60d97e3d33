/*
 * Plays scripts in which each line is a command followed by its words. playScript() hands each
 * line that is neither blank nor a comment to playLine(), which makes a Line; Line::play() picks
 * the method for the first word, and that method takes the rest from words_ in order. Because
 * words_ is used up as it is read, the order of the reads is the grammar of the command. What goes
 * wrong is thrown as an exception, to which playScript() adds the script's name and line number.
 */
#include "playtest/script.h"

#include <chrono>
#include <iomanip>
#include <sstream>

#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "playtest/words.h"

namespace cs::playtest {

namespace {

using Value = Store::Value;

/// An empty value of the type that the next word names.
Value typeNamed(Words& words) {
    // The value serves twice: its alternative tells valueOfType() and stored() which type is
    // meant, and its content is the default that expectValue() uses for an absent key.
    return words.choice<Value>({{"int", 0}, {"float", 0.0f}, {"string", std::string()}});
}

Value valueOfType(const Value& type, Words& words) {
    if (std::holds_alternative<int>(type)) return words.number<int>();
    if (std::holds_alternative<float>(type)) return words.number<float>();
    // Text takes all that is left of the line, so it can hold spaces but has to come last.
    return words.rest();
}

std::string shownValue(const Value* value) {
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "absent";
}

using Comparison = bool (*)(const Value&, const Value&);

template <class Operator>
bool compare(const Value& a, const Value& b) {
    // Variants of different types compare by their index, not their content. Callers therefore
    // pass two values of one type: stored() filters the one, valueOfType() builds the other.
    return Operator()(a, b);
}

Comparison comparisonNamed(Words& words) {
    return words.choice<Comparison>({{"==", compare<std::equal_to<>>},
                                     {"=", compare<std::equal_to<>>},
                                     {"!=", compare<std::not_equal_to<>>},
                                     {"<", compare<std::less<>>},
                                     {"<=", compare<std::less_equal<>>},
                                     {">", compare<std::greater<>>},
                                     {">=", compare<std::greater_equal<>>}});
}

/// Carries out one line. Each of its functions takes the words that follow the one it is named for.
class Line {
public:
    Line(Playthrough& game, std::string_view text, std::ostream& out)
        : game_(game), words_(text), out_(out) {}

    void play();

private:
    using Action = void (Line::*)();

    void seed() { engine().random() = Random(words_.number<std::uint64_t>()); }
    void date();
    void set();
    void unset() { engine().store().erase(words_.word()); }
    void allow();
    void scene() { engine().enterScene(engine().scenes().indexOf(words_.word())); }
    void wait();
    void click();
    void hold();
    void release();
    void drag();
    void scroll();
    void key();
    void type();
    void autopilot();
    void realtime();
    void until();
    void expect();
    void expectValue();
    void expectText();
    void print();
    void scenes();
    void widgets();
    void where();
    void shot() { savePng(game_.screenshot(), words_.rest()); }
    void signIn() { inBrowser(false); }
    void signUp() { inBrowser(true); }
    void inBrowser(bool signingUp);

    Engine& engine() { return game_.engine(); }
    Player& player() { return game_.player(); }
    int frames();
    /// The pixel at the next two words, which are fractions of the screen's width and height.
    Vec2 place();
    /// A key that holds another type is absent, as it is to the game.
    const Value* stored(const std::string& key, const Value& type);

    Playthrough& game_;
    Words words_;
    std::ostream& out_;
};

void Line::play() {
    struct Command {
        Action action;
        bool worksBeforeBoot = false;
    };

    // Commands marked true leave the game unbooted, so that a script can prepare the seed, date,
    // store and allowed errors before the boot scene runs. The first other command boots it.
    const Command command = words_.choice<Command>(
        {{"seed", {&Line::seed, true}},   {"date", {&Line::date, true}},   {"set", {&Line::set, true}},
         {"unset", {&Line::unset, true}}, {"allow", {&Line::allow, true}}, {"scene", {&Line::scene}},
         {"wait", {&Line::wait}},         {"click", {&Line::click}},       {"hold", {&Line::hold}},
         {"release", {&Line::release}},   {"drag", {&Line::drag}},         {"scroll", {&Line::scroll}},
         {"key", {&Line::key}},           {"type", {&Line::type}},         {"autopilot", {&Line::autopilot}},
         {"realtime", {&Line::realtime}}, {"until", {&Line::until}},       {"expect", {&Line::expect}},
         {"print", {&Line::print}},       {"scenes", {&Line::scenes}},     {"widgets", {&Line::widgets}},
         {"where", {&Line::where}},       {"shot", {&Line::shot}},         {"signin", {&Line::signIn}},
         {"signup", {&Line::signUp}}});

    if (!command.worksBeforeBoot) game_.boot();
    (this->*command.action)();
    // Checked after the action, so a line with a word too many has already had its effect when it
    // fails.
    if (!words_.empty()) throw Failure("'{}' is left over", words_.rest());
    // Catches errors from commands that play no frame, such as `scene`; playFrame() checks for
    // itself.
    if (!command.worksBeforeBoot) game_.checkLog();
}

void Line::date() {
    using namespace std::chrono;
    std::istringstream text(words_.rest());
    std::tm parts{};
    text >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S");
    // std::tm counts years from 1900 and months from 0: 2026-03-01 arrives as 126, 2 and 1. ok()
    // turns down days that the month lacks, such as 2026-02-30, which get_time lets through.
    const year_month_day day = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (text.fail() || !day.ok()) throw Failure("a date reads like 2026-03-01 12:00:00");
    engine().clock().setDate(local_days(day) + hours(parts.tm_hour) + minutes(parts.tm_min) +
                             seconds(parts.tm_sec));
}

void Line::set() {
    const Value type = typeNamed(words_);
    const std::string key = words_.word();
    const Value value = valueOfType(type, words_);
    // The value holds one type, so exactly one of these three stores it.
    if (const auto* number = std::get_if<int>(&value)) engine().store().setInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) engine().store().setFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) engine().store().setString(key, *text);
}

void Line::allow() {
    if (words_.empty()) throw Failure("say which error is allowed");
    game_.allow(words_.rest());
}

void Line::wait() {
    for (int left = frames(); left > 0; --left) game_.playFrame();
}

void Line::click() {
    const std::string name = words_.word();
    player().hold(name);
    // The frame in between lets the game see the pointer down before it comes up. release() goes
    // by the name in held_, so it works even if the press made the widget vanish.
    game_.playFrame();
    player().release(name);
    game_.playFrame();
}

void Line::hold() {
    player().hold(words_.word());
    game_.playFrame();
}

void Line::release() {
    player().release(words_.word());
    game_.playFrame();
}

void Line::drag() {
    const Vec2 from = place();
    const Vec2 to = place();
    // At least one step, so that a drag of 0 seconds still moves to its end. A drag of 0.1 s takes
    // 6 steps and 8 frames: one for the press, six for the moves and one for the lift.
    const int steps = std::max(frames(), 1);
    PointerEvent pointer = player().press(from);
    game_.playFrame();
    for (int step = 1; step <= steps; ++step) {
        player().move(pointer, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        game_.playFrame();
    }
    player().lift(pointer);
    game_.playFrame();
}

void Line::scroll() {
    const Vec2 at = place();
    // Braces evaluate from left to right, so the first number is x and the second y; arguments in
    // parentheses would have no fixed order.
    player().scroll(at, {words_.number<float>(), words_.number<float>()});
    game_.playFrame();
}

void Line::key() {
    const bool down = words_.choice<bool>({{"down", true}, {"up", false}});
    const std::string name = words_.word();
    const std::optional<Key> key = keyNamed(name);
    if (!key) throw Failure("there is no key '{}'", name);
    // Only the one event is sent: a key that goes down here gets its up event from a later `key
    // up` line.
    player().key(*key, down);
    game_.playFrame();
}

void Line::type() {
    player().type(words_.rest());
    game_.playFrame();
}

void Line::autopilot() {
    using enum Autopilot::Style;
    using Style = std::optional<Autopilot::Style>;
    game_.driver().setStyle(words_.choice<Style>({{"on", Drift}, {"grip", Grip}, {"off", std::nullopt}}));
}

void Line::realtime() {
    game_.keepToWallClock(words_.choice<bool>({{"on", true}, {"off", false}}));
}

void Line::until() {
    enum class Goal { Scene, Shown, Hidden, Text };
    const Goal goal = words_.choice<Goal>(
        {{"scene", Goal::Scene}, {"shown", Goal::Shown}, {"hidden", Goal::Hidden}, {"text", Goal::Text}});
    const std::string name = words_.word();
    int left = frames();
    // Read after the time, as it runs to the end of the line: name, seconds, text.
    const std::string text = goal == Goal::Text ? std::string(words_.rest()) : std::string();
    const auto reached = [&] {
        switch (goal) {
            case Goal::Scene: return engine().scenes().currentName() == name;
            case Goal::Shown: return !!player().shown(name);
            case Goal::Hidden: return !player().shown(name);
            case Goal::Text: {
                const Ref<Object> label = player().shown(name);
                return label && Ui::textOf(*label).find(text) != std::string::npos;
            }
        }
        return false;
    };
    // The goal is tested before the first frame and again after the last, so one already reached
    // costs no frames, and 0 seconds tests it just once. With 2 seconds, up to 120 frames are
    // played.
    for (; !reached(); --left) {
        if (left == 0) throw Failure("the time ran out in the scene '{}'", engine().scenes().currentName());
        game_.playFrame();
    }
}

void Line::expect() {
    // Kept because a line that starts with a type has no keyword: its first word has to be read
    // again by expectValue().
    const Words whole = words_;
    const std::string what = words_.word();
    if (what == "has" || what == "absent") {
        // Looks for the key whatever its type, unlike expectValue(), which treats another type as
        // absent.
        const Value* value = engine().store().find(words_.word());
        if ((value != nullptr) != (what == "has")) throw Failure("it is {}", shownValue(value));
    } else if (what == "shown" || what == "hidden") {
        // A name that no object has counts as hidden too.
        const bool shown = !!player().shown(words_.word());
        if (shown != (what == "shown")) throw Failure("it is {}", shown ? "shown" : "not shown");
    } else if (what == "text") {
        expectText();
    } else {
        words_ = whole;
        expectValue();
    }
}

void Line::expectValue() {
    const Value type = typeNamed(words_);
    // Reads run in the order key, comparison, value. For `int coins >= 5` with no such key, 0 >= 5
    // is tested, and the failure says "absent" rather than 0.
    const Value* actual = stored(words_.word(), type);
    const Comparison holds = comparisonNamed(words_);
    // The game reads an absent number as 0 and an absent text as empty.
    if (!holds(actual ? *actual : type, valueOfType(type, words_)))
        throw Failure("it is {}", shownValue(actual));
}

void Line::expectText() {
    const Ref<Object> label = player().shown(words_.word());
    if (!label) throw Failure("it is not shown");
    const std::string text = Ui::textOf(*label);
    // It is enough for the label to contain the text.
    if (text.find(words_.rest()) == std::string::npos) throw Failure("it reads \"{}\"", text);
}

void Line::print() {
    const Value type = typeNamed(words_);
    const std::string key = words_.word();
    // A key that holds another type is printed as absent.
    out_ << key << ' ' << shownValue(stored(key, type)) << std::endl;
}

void Line::scenes() {
    for (const SceneEntry& entry : engine().scenes().all()) out_ << entry.name << std::endl;
}

void Line::widgets() {
    for (const Ref<Object>& widget : engine().ui().pressable()) out_ << widget->name << std::endl;
}

void Line::where() {
    // Fails for a widget that is shown but cannot be pressed, since centreOf() does.
    const Size centre = player().centreOf(words_.word());
    out_ << centre.x << ' ' << centre.y << std::endl;
}

void Line::inBrowser(bool signingUp) {
    const std::string name = words_.word();
    const std::string password = words_.rest();
    if (password.empty()) throw Failure("say the name and the password");
    // The game must have opened its sign-in page in an earlier line. No frame is played here, so
    // the script has to wait afterwards for the game to react.
    const std::string link = game_.browser().lastOpened("/signin?");
    if (link.empty()) throw Failure("the game has opened no sign-in page");
    signInThroughBrowser(link, name, password, signingUp);
}

int Line::frames() {
    const auto seconds = words_.number<double>();
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with negative times.
    if (!(seconds >= 0)) throw Failure("time does not run backwards");
    // Whole frames: 0.5 s is 30.
    return roundToInt(seconds * Playthrough::framesPerSecond);
}

Vec2 Line::place() {
    const Vec2 share{words_.number<float>(), words_.number<float>()};
    if (glm::any(glm::lessThan(share, Vec2(0))) || glm::any(glm::greaterThan(share, Vec2(1))))
        throw Failure("{} {} is off the screen, which runs from 0 to 1", share.x, share.y);
    // On a screen of 1280 by 720, `0.5 0.25` is the pixel 640, 180. Shares keep a script valid for
    // other sizes.
    return share * Vec2(engine().screenSize());
}

const Value* Line::stored(const std::string& key, const Value& type) {
    const Value* value = engine().store().find(key);
    return value && value->index() == type.index() ? value : nullptr;
}

}  // namespace

void playLine(Playthrough& game, std::string_view text, std::ostream& out) {
    Line(game, text, out).play();
}

void playScript(Playthrough& game, std::istream& script, std::string_view name, std::ostream& out) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Counts skipped lines as well, so that the number in a failure matches the script's own.
        ++number;
        text = Words(text).rest();
        if (text.empty() || text.starts_with('#')) continue;
        try {
            playLine(game, text, out);
        } catch (const std::exception& error) {
            // Wraps any standard exception, not just Failure, in the form name:line: text: reason.
            throw Failure("{}:{}: {}: {}", name, number, text, error.what());
        }
    }
    // Outside the try block, so an error at shutdown carries no line number. finish() also boots a
    // game that the script has only prepared.
    game.finish();
}

}  // namespace cs::playtest
