#pragma once

#include "multiplayer/room/room_screen.h"
#include "scenes/kit/labels.h"

namespace cs {

/// The widgets of the room screen, wired to a `CustomMultiplayerUI` on `screen`, which they come before.
/// `title` names the map.
CustomMultiplayerUI& addRoomScreen(Widget screen, const kit::Words& title);

}  // namespace cs
