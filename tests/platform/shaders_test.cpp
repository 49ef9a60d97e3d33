#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/post_pass.h"
#include "platform/render/gl/world_pass.h"
#include "support/temp_folder.h"

namespace cs::gl {
namespace {

/// What the reference compiler has to say against both stages and the link between them; empty if nothing.
std::string refusal(const ProgramText& text) {
    const TempFolder folder;
    const auto vertex = folder.write("program.vert", text.vertex);
    const auto fragment = folder.write("program.frag", text.fragment);
    const std::string command = fmt::format("{} -l {} {} > {} 2>&1", SHADER_VALIDATOR, vertex.string(),
                                            fragment.string(), (folder.path() / "messages").string());
    return std::system(command.c_str()) == 0 ? "" : folder.read("messages");
}

// A phone's driver holds shaders to the letter of OpenGL ES 3.0, where a desktop's may let things pass.
TEST(Shaders, EveryProgramOfThePassesKeepsToOpenGlEs30) {
    std::vector<ProgramVariant> programs = WorldPass::programs();
    for (const std::vector<ProgramVariant>& more : {PostPass::programs(), OverlayPass::programs()})
        programs.insert(programs.end(), more.begin(), more.end());
    EXPECT_GT(programs.size(), 25u);
    for (const ProgramVariant& program : programs) {
        SCOPED_TRACE(program.name);
        EXPECT_TRUE(program.text.vertex.starts_with("#version 300 es\n"));
        EXPECT_TRUE(program.text.fragment.starts_with("#version 300 es\n"));
        EXPECT_EQ(refusal(program.text), "");
    }
}

TEST(Shaders, TheCheckRefusesWhatOnlyADesktopTakes) {
    constexpr std::string_view source = R"glsl(
#ifdef VERTEX
void main() { gl_Position = vec4(0.0); }
#else
uniform sampler2D image;
void main() { gl_FragColor = texture2D(image, vec2(0.5)); }
#endif
)glsl";
    EXPECT_NE(refusal(ProgramText({}, source)), "");
}

}  // namespace
}  // namespace cs::gl
