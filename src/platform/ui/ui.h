#pragma once

#include "platform/render/draw_list.h"

namespace cs {

class Engine;

class Ui {
public:
    explicit Ui(Engine&) {}

    /// Hands this frame's input events to the widgets.
    void handleInput() {}
    /// Called once a frame, after the late updates.
    void update() {}
    /// Lays out and paints every canvas.
    const DrawList& paint() { return drawList_; }

private:
    DrawList drawList_;
};

}  // namespace cs
