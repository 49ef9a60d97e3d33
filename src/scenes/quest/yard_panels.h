#pragma once

#include "frontend/helpers/switches.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "scenes/kit/widget.h"

// The night yard's panels over the view of the yard.

namespace cs {

class RandomSpawnItemsInEvent;

/// Switches `panel` off when a button it is bound to is pressed.
onoffgenius& closer(Widget panel);

/// The guide's story: how the night went wrong, and what to do about it.
Widget addStory(Widget screen);
/// The electric panel's wiring puzzle: three loose wire ends, three sockets shuffled by layout, and the
/// cables drawn between them as they are mended. Its pump switch calls the level's wiring step.
Widget addWiring(Widget screen, RandomSpawnItemsInEvent& level, Asset<AudioClip> click);
/// Caught in the yard: play it again from the start, or go back to the menu.
Widget addLosePanel(Widget screen, int self);

}  // namespace cs
