#pragma once

#include "common/version.h"
#include "platform/engine.h"
#include "platform/services/window.h"

namespace cs {

/// An engine setup that holds the game's scenes.
EngineSetup gameSetup();

/// The window that the settings ask for.
Window::Options windowOptions(const Data& settings);

/// Applies the settings and enters the boot scene. Throws `DataError` if a data file is broken.
void boot(Engine& engine, bool onTouchScreen);

}  // namespace cs
