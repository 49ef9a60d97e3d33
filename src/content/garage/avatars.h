#pragma once

#include "platform/render/texture.h"

namespace cs {

/// The avatars that a player can pick, in the order of their numbers.
inline constexpr int avatarCount = 8;

/// A driver's helmet on a disc of its own colour, square and with a clear background. Throws
/// `std::out_of_range` for a number outside the avatars.
Bitmap avatarPicture(int number, int size = 96);
/// A faint ring, for nobody.
Bitmap emptyAvatarPicture(int size = 96);

}  // namespace cs
