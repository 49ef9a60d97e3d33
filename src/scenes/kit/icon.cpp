/*
 * Paints an icon as a text of one character, its code point encoded as UTF-8.
 */
#include "scenes/kit/icon.h"

#include "platform/core/utf8.h"
#include "platform/ui/painter.h"

namespace cs {

void IconGraphic::paint(Painter& painter) {
    painter.text(painter.rect(), encodeUtf8(std::u32string(1, static_cast<char32_t>(icon))),
                 {.size = size, .color = color, .shrinkToFit = false});
}

}  // namespace cs
