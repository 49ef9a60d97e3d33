#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// Signing in, the cloud backup with its allowance, the wipe of the saved game, and the links to the game's
/// pages. What resumes the sign-in lives on `screen`, which is there from the menu's start; the questions
/// go on `dialogs`. Returns the line for the build version.
Widget fillAccountPanel(Widget content, Widget screen, Widget dialogs);

/// The panel that tells of a newer version of the game, and the build line that the account panel shows.
void addUpdateCheck(Widget page, Widget dialogs, Widget buildLine);

}  // namespace cs
