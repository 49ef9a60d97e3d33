/*
 * Lays out the HUD and hands back the labels and slots that the rest of a race writes to or fills.
 * `addHud` comes first; its clock and map slots stay empty until one of the later functions puts a
 * clock, a cash board or a minimap there, and the target goes into the score board. The gauges are
 * attached beside the labels that they read, so whoever writes a label moves its gauge too.
 */
#include "scenes/race/hud.h"

#include "common/keys.h"
#include "frontend/settings/interface.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/race/gauges.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr float sideWidth = 216;
constexpr float scoreBoardWidth = 260;
constexpr float minimapHeight = 168;
constexpr float dialDiameter = 168;
constexpr float barHeight = 6;
constexpr Insets boardPadding{theme::gap, 10};

constexpr TextStyle scoreDigits = theme::digits(54);
constexpr TextStyle speedDigits = theme::digits(50);
constexpr TextStyle clockDigits = theme::digits(40);

Widget number(Widget parent, std::string name, const TextStyle& style) {
    const Widget widget = kit::value(parent, std::move(name), style);
    // A number from the start, since the gauges parse these labels.
    widget.text().setText("0");
    return widget;
}

Text& addScore(Widget scoreBoard) {
    kit::label(scoreBoard, "race.drift", theme::caption).centred();
    // The flare sits on a holder round the label, so that it can swell the label while its glow
    // keeps to the holder's own area.
    const Widget holder = scoreBoard.child("score-flare");
    Text& score = number(holder, "score", scoreDigits).text();
    holder.add<ScoreFlare>(score);
    return score;
}

Text& addSpeedometer(Widget dial) {
    const Widget reading = kit::column(dial).gap(0).at(anchor::centre);
    Text& speed = number(reading, "speed", speedDigits).text();
    kit::label(reading, "race.speed_unit", theme::caption).centred();
    // A corner radius as large as the dial turns its square glass into a disc. `on` comes first,
    // as it provides the image that is changed here.
    dial.on(theme::glass).object().get<Image>()->cornerRadius = dialDiameter;
    dial.add<SpeedArc>(speed);
    return speed;
}

/// Heads a clock's board, and returns the row for its digits.
Widget clockRow(Widget clockBoard, const kit::Words& caption) {
    kit::label(clockBoard, caption, theme::caption);
    // Aligned to the bottom, so that the small units stand at the foot of the tall digits.
    const Widget line = kit::row(clockBoard).gap(theme::tightGap / 2).aligned(Align::Start, Align::End);
    kit::icon(clockBoard, Icon::Clock, theme::accentLight, theme::iconFor(theme::strong))
        .at(anchor::topRight, boardPadding.top);
    return line;
}

// The fixed width and the right alignment keep the row still when the amount goes from 10 to 9.
Text& addClockUnit(Widget line, std::string name, const kit::Words& unit) {
    constexpr float twoDigits = 52;
    constexpr float unitHeight = 28;  // Puts the unit on the digits' baseline.
    Text& amount = number(line, std::move(name), clockDigits).width(twoDigits).text();
    amount.align = anchor::right;
    kit::label(line, unit, theme::strong).tinted(theme::muted).height(unitHeight);
    return amount;
}

}  // namespace

Widget hudButton(Widget parent, std::string name, Icon icon, Key key) {
    const Widget button = kit::iconButton(parent, std::move(name), icon).shortcut(key);
    // Assigns only the `ImageStyle` part of the button's image and leaves its other members as
    // `iconButton` set them.
    static_cast<ImageStyle&>(*button.object().get<Image>()) = theme::glass;
    return button;
}

Widget board(Widget parent, std::string name) {
    return kit::column(parent)
        .named(std::move(name))
        .on(theme::glass)
        .padded(boardPadding)
        .gap(theme::hairGap);
}

Hud addHud(Widget screen, bool touch) {
    const Widget root = screen.child("hud");
    const Widget left =
        kit::column(root).gap(theme::tightGap).width(sideWidth).at(anchor::topLeft, theme::hudMargin);
    const Widget scoreBoard =
        board(root, "score-board").width(scoreBoardWidth).at(anchor::top, theme::hudMargin);
    const Widget right =
        kit::column(root).aligned(Align::Start, Align::End).at(anchor::topRight, theme::hudMargin);
    const Widget buttons = kit::row(right).gap(theme::tightGap);
    // On a touch screen the dial joins the right-hand column, below the row of buttons made just
    // before it. Otherwise it hangs on the root.
    const Widget dial = (touch ? right : root).child("speedometer", Placement::sized(Vec2(dialDiameter)));
    // Only a dial on the root needs an anchor; in the column, the column places it.
    if (!touch) dial.at(anchor::bottomRight, theme::hudMargin);

    // These two are made before the return on purpose. The initialisers below run in the order of
    // `Hud`'s members, where the pause button comes before the others, so creating all three there
    // would reverse the row.
    const Widget resetCar = hudButton(buttons, "reset-car", Icon::Restart, Key::R);
    const Widget view = hudButton(buttons, "view", Icon::Camera, Key::C);
    return {.root = root,
            .scoreBoard = scoreBoard,
            .clockSlot = kit::column(left),
            .mapSlot = kit::column(left),
            .score = addScore(scoreBoard),
            .speed = addSpeedometer(dial),
            .pause = hudButton(buttons, "pause", Icon::Pause, Key::Escape),
            .view = view,
            .resetCar = resetCar};
}

// Extends the score board under the score, so it works on what `addHud` returned. The caller sets
// the target by writing the label.
Text& addTargetScore(const Hud& hud) {
    const Widget block = kit::column(hud.scoreBoard).named("target-block").gap(theme::tightGap);
    const Widget bar = block.child("progress").height(barHeight);
    const Widget line = kit::row(block);
    kit::label(line, "race.target", theme::caption).grow();
    Text& target = number(line, "target", theme::strong).text();
    // Added last because the bar needs both labels, though its place above the caption was fixed
    // when `bar` was created.
    bar.add<TargetBar>(hud.score, target);
    return target;
}

CountdownFace addCountdownFace(const Hud& hud) {
    const Widget root = board(hud.clockSlot, "countdown");
    const Widget line = clockRow(root, "race.time_left");
    // Braces are evaluated from left to right, so the minutes come before the seconds in the row.
    const CountdownFace face{root, addClockUnit(line, "MIN", "race.minutes"),
                             addClockUnit(line, "SEC", "race.seconds")};
    // On the board rather than on the digits, so the flash surrounds the whole clock.
    root.add<LastSecondsAlarm>(face.minutes, face.seconds);
    return face;
}

// `shown` is put into the caption's text, so the caption must have room for it.
StopwatchFace addStopwatchFace(const Hud& hud, std::string shown, const char* caption) {
    const Widget root = board(hud.clockSlot, "stopwatch");
    const Widget line = clockRow(root, kit::Words(caption).with(std::move(shown)));
    // Uses `kit::value` and not `number`, since this label holds a time such as 0:00 instead of a
    // plain integer.
    Text& time = kit::value(line, "time", clockDigits).text();
    time.setText("0:00");
    return {root, time};
}

Widget addCashFace(const Hud& hud) {
    const Widget root = board(hud.clockSlot, "cash-board");
    kit::label(root, "race.cash", theme::caption);
    const Widget cash = kit::figure(root, "cash", Icon::Cash, theme::money, clockDigits);
    // The readout takes the cash from the store itself, so there is no label for the caller to
    // keep up to date, and only the board is returned.
    cash.add<Readout>([](const Store& store) { return std::to_string(store.get(keys::cash)); });
    return root;
}

Widget addMinimapFrame(const Hud& hud) {
    const Widget frame = hud.mapSlot.child("minimap").height(minimapHeight).on(theme::glass);
    hud.mapSlot.add<minmaplolpelvane>()._minimap = frame.object();
    return frame;
}

// Chooses the kind of map by the course's marks: one marked end is enough for the course map,
// which follows the centre line. The caller may add more markers to the returned map; the player's
// is already the first one pushed here.
Minimap& addMinimap(const Hud& hud, const MapData& map, Ref<Object> player) {
    const Course& course = map.course;
    const Widget frame = addMinimapFrame(hud);
    Minimap* minimap = nullptr;
    if (course.startMarked() || course.finishMarked()) {
        minimap = &frame.add<CourseMinimap>(
            map.centreLine, map.start.position,
            course.finishMarked() ? std::optional(map.finish.position) : std::nullopt);
    } else {
        // A road with neither end is a yard, which is shown whole, in a frame as long as it is.
        frame.height(minimapHeight / 2);
        // The two edges, one pair of points for each station, at the course's reach to either
        // side. Both lists keep the stations' order, so equal indexes face each other.
        std::vector<Vec3> left, right;
        for (const Course::Station& station : course.stations()) {
            left.push_back(station.point(-course.reach()));
            right.push_back(station.point(course.reach()));
        }
        minimap = &frame.add<YardMinimap>(std::move(left), std::move(right));
    }
    // Both branches have set `minimap`, so it is not null here.
    minimap->markers.push_back({player, theme::accent});
    return *minimap;
}

}  // namespace cs
