#pragma once

#include <optional>

#include "platform/render/gl/objects.h"
#include "platform/render/gl/program.h"
#include "platform/render/shot.h"

namespace cs::gl {

/// Takes a finished view of the world to the screen: smoothed, graded, or both.
class PostPass {
public:
    PostPass();

    /// Where the world has to be drawn; with nothing to do, none: straight onto the screen.
    const Canvas* begin(const Shot& shot);
    void finish(const Shot& shot);

    /// Every program that it can ask for.
    static std::vector<ProgramVariant> programs();

private:
    void gatherGlow();
    void show(const Shot& shot, std::string_view step);

    Programs programs_;
    std::optional<MultisampleTarget> samples_;
    std::optional<Target> world_;
    std::optional<Target> glow_, halfBlurred_;
};

}  // namespace cs::gl
