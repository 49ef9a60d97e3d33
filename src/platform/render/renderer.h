#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/environment.h"

namespace cs {

class Engine;

/// Draws the scene. Everything but `draw` and `capture` works with no device.
class Renderer {
public:
    explicit Renderer(Engine&) {}

    /// Draws the active cameras' views and then `overlay`, at the engine's screen size. Needs the current
    /// OpenGL context of a `Window`, which has to outlive the renderer.
    void draw(const DrawList& /*overlay*/) {}
    /// The frame drawn last.
    Bitmap capture() { return {}; }
};

}  // namespace cs
