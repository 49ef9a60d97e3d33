#pragma once

#include "content/maps/map_data.h"
#include "platform/input/input.h"
#include "scenes/kit/icon.h"
#include "scenes/kit/widget.h"
#include "scenes/race/minimap.h"

// A race's widgets all go on one `kit::screen`, from back to front: the HUD, the touch controls, the start
// overlay and the banners, the pause menu, the result panels. The rules write plain integers to their labels.

namespace cs {

/// What every race shows. The functions below add what only some do.
struct Hud {
    Widget root;
    Widget scoreBoard;
    Widget clockSlot, mapSlot;
    Ref<Text> score;
    Ref<Text> speed;  ///< Km/h.
    Widget pause, view, resetCar;
};

/// With `touch`, it keeps clear of the touch controls.
Hud addHud(Widget screen, bool touch);

/// A dark column of readings, like the score board.
Widget board(Widget parent, std::string name);

/// A round glass button of the HUD, with its key.
Widget hudButton(Widget parent, std::string name, Icon icon, Key key);

/// Returns the label for the score to reach. A bar shows how near the score is.
Text& addTargetScore(const Hud& hud);

struct CountdownFace {
    Widget root;
    Ref<Text> minutes, seconds;
};
CountdownFace addCountdownFace(const Hud& hud);

struct StopwatchFace {
    Widget root;
    Ref<Text> time;  ///< Starts as "0:00".
};
/// Its caption names the time, "BEAT 1:05" by default: a survival's says how long to last.
StopwatchFace addStopwatchFace(const Hud& hud, std::string shown, const char* caption = "race.to_beat");

/// The player's cash, as the store holds it.
Widget addCashFace(const Hud& hud);

/// The widget that a `Minimap` goes on.
Widget addMinimapFrame(const Hud& hud);
Minimap& addMinimap(const Hud& hud, const MapData& map, Ref<Object> player);

}  // namespace cs
