#pragma once

#include "platform/render/texture.h"

namespace cs {

/// A winter box: an icy gift box with a white ribbon and bow, square and with a clear background.
Bitmap winterBoxPicture(int size = 256);

}  // namespace cs
