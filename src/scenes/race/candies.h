#pragma once

#include "driving/events/candy.h"
#include "platform/core/color.h"
#include "platform/render/texture.h"
#include "scenes/race/race.h"

namespace cs {

/// The Halloween candy along the road of a race, a few of each colour, each with a word as it is picked up.
void addCandies(const Race& race);

/// How a colour of candy looks on screen.
Color candyTint(CoinType colour);
/// A sweet of that colour, with a clear background, for a card that is square or wider.
Asset<Texture> candyPicture(Engine& engine, CoinType colour, Size size);

}  // namespace cs
