#pragma once

#include "platform/core/assets.h"
#include "platform/render/texture.h"

namespace cs {

class Engine;

/// The avatars that a player can pick, in the order of their numbers.
inline constexpr int avatarCount = 8;

/// A driver's helmet on a disc of its own colour, square and with a clear background. Throws
/// `std::out_of_range` for a number outside the avatars.
Bitmap avatarPicture(int number, int size = 96);
/// A faint ring, for nobody.
Bitmap emptyAvatarPicture(int size = 96);

// The same, drawn once for every screen that shows them.
Asset<Texture> avatarTexture(Engine& engine, int number);
Asset<Texture> emptyAvatarTexture(Engine& engine);

}  // namespace cs
