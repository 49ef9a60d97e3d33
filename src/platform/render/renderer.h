#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/stage.h"
#include "platform/render/statistics.h"

namespace cs {

class Engine;

namespace gl {
class Device;
}

/// Draws the scene. Everything but `draw` and `capture` works with no device.
class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();

    /// Draws the current camera's view and then `overlay`, at the engine's screen size. Needs the current
    /// OpenGL context of a `Window`, which has to outlive the renderer.
    void draw(const DrawList& overlay);
    /// The frame drawn last. Call it before the window presents that frame.
    Bitmap capture();
    /// Has the device make its copy of `texture` in the next frame that is drawn, if the texture lives then:
    /// for a picture on a panel that comes in later, whose first frame it would otherwise make late. A copy
    /// that is not drawn is kept for about a minute.
    void prepare(const Asset<Texture>& texture);
    FrameStatistics statistics() const;

    /// The camera that draws, if any is live.
    Ref<Camera> currentCamera() const;

    /// From the lowest level to the highest.
    static List<std::string> qualityNames();
    /// Until it is set, the highest level that the device is likely to draw smoothly.
    int quality() const;
    /// A level that does not exist is taken as the nearest that does.
    void setQuality(int level);

private:
    friend class Stage;

    Engine& engine_;
    Stage stage_;
    std::optional<int> chosenQuality_;
    std::vector<std::weak_ptr<const Texture>> prepared_;
    std::unique_ptr<gl::Device> device_;  ///< Opened by the first `draw`.
};

}  // namespace cs
