#pragma once

#include "multiplayer/room/room_screen.h"
#include "platform/render/texture.h"
#include "scenes/kit/labels.h"

namespace cs {

/// The widgets of the room screen, wired to a `CustomMultiplayerUI` on `screen`, which they come before.
/// `title` names the map, and `picture` shows it while its scene comes again.
CustomMultiplayerUI& addRoomScreen(Widget screen, const kit::Words& title, const Asset<Texture>& picture);

}  // namespace cs
