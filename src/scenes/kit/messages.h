#pragma once

#include "scenes/kit/labels.h"

// Popup messages, for components to instantiate. One shows above every screen, lets presses through, takes
// the place of the one before it and goes by itself.

namespace cs::kit {

/// Money has changed hands. It is called "accepted".
Template acceptedMessage(const Words& words);
/// It is called "declined".
Template declinedMessage(const Words& words = "kit.no_money");
/// It is called "info".
Template infoMessage(const Words& words, Icon icon = Icon::Info);
/// Something picked up on the road. It stands over the road, clear of the HUD, and is called "pickup".
Template pickupMessage(const Words& words, Icon icon, Color tint);

/// Takes away the message that shows, if any: for a screen that the words no longer belong to.
void clearMessages(Scene& scene);

}  // namespace cs::kit
