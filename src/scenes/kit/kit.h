#pragma once

// The widgets that every screen is composed from. Each function adds one to its parent and returns it:
//
//     const kit::Overlay pause = kit::modal(kit::screen(scene, "hud"), "pause");
//     kit::label(pause.content, "race.paused", theme::title).centred();
//     kit::primaryButton(pause.content, "resume", "race.resume", Icon::Play)
//         .shortcut(Key::Escape)
//         .onClick(clock, &timescallerr::_play);

#include "scenes/kit/buttons.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/screens.h"
