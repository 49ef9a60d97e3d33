#include "platform/render/gl/post_pass.h"

#include "platform/render/gl/post_shaders.h"

namespace cs::gl {

namespace {

constexpr int glowHeight = 90;  ///< Pixels, whatever the screen's, so that the glow spreads alike on all.

// The finish smooths edges in two steps, first marking the pixels near them and then smoothing only those.
constexpr std::string_view markEdges = "#define MARKING\n", smoothEdges = "#define SMOOTHED\n";

/// `step` is one of those, or empty.
std::string finishDefines(std::string_view step, bool graded) {
    return std::string(step).append(graded ? "#define GRADED\n" : "");
}

void filter(const Program& program, const Target& source, Vec2 texel) {
    program.set("texel", texel);
    glBindTexture(GL_TEXTURE_2D, source.image);
    drawScreenTriangle();
}

}  // namespace

PostPass::PostPass() : programs_(shaders::screenFilter) {}

const Canvas* PostPass::begin(const Shot& shot) {
    const AntiAliasing antiAliasing = shot.quality.antiAliasing;
    if (antiAliasing != AntiAliasing::Multisampled) samples_.reset();
    if (antiAliasing == AntiAliasing::None && !shot.grade) {
        world_.reset();
        return nullptr;
    }
    const Canvas& world = resized(world_, shot.size, Target::Kind::ColorAndDepth);
    return antiAliasing == AntiAliasing::Multisampled ? &resized(samples_, shot.size) : &world;
}

void PostPass::finish(const Shot& shot) {
    if (!world_) return;
    if (samples_) samples_->copyTo(*world_);
    if (shot.grade) gatherGlow();

    bindScreen(shot.size);
    if (shot.quality.antiAliasing != AntiAliasing::Filtered) return show(shot, "");

    // Smoothing is dear, and few pixels need it. A software rasteriser runs both sides of every branch, so
    // only the depth test can spare it the rest.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    show(shot, markEdges);
    glDepthFunc(GL_LESS);
    show(shot, smoothEdges);
    glDisable(GL_DEPTH_TEST);
}

void PostPass::show(const Shot& shot, std::string_view step) {
    const Program& program = programs_.use(shaders::finish, finishDefines(step, shot.grade.has_value()));
    if (const auto& grade = shot.grade) {
        program.set("grade", Vec4(grade->vignette, grade->contrast, grade->saturation, grade->bloom));
        program.set("glow", 1);
        bindImage(1, glow_->image);
    }
    filter(program, *world_, 1.0f / Vec2(shot.size));
}

std::vector<ProgramVariant> PostPass::programs() {
    std::vector<ProgramVariant> all{{"the glow's brightest", {shaders::screenFilter, shaders::bright}},
                                    {"the glow's blur", {shaders::screenFilter, shaders::blur}}};
    for (const std::string_view step : {std::string_view(), markEdges, smoothEdges}) {
        for (const bool graded : {false, true}) {
            const std::string defines = finishDefines(step, graded);
            all.push_back(
                {"the finish, after:\n" + defines, {shaders::screenFilter, shaders::finish, defines}});
        }
    }
    return all;
}

void PostPass::gatherGlow() {
    const Size size(roundToInt(glowHeight * aspectOf(world_->size)), glowHeight);
    const Vec2 texel = 1.0f / Vec2(size);
    resized(glow_, size, Target::Kind::Color).bind();
    filter(programs_.use(shaders::bright), *world_, texel);
    resized(halfBlurred_, size, Target::Kind::Color).bind();
    filter(programs_.use(shaders::blur), *glow_, {texel.x, 0});
    glow_->bind();
    filter(programs_.use(shaders::blur), *halfBlurred_, {0, texel.y});
}

}  // namespace cs::gl
