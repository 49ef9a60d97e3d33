#include "platform/ui/fonts.h"

#include <array>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "platform/core/data.h"

namespace cs {

namespace {

/// By `Font`, and then the icons.
constexpr std::array faceFiles{"Play-Regular.ttf", "Play-Bold.ttf", "MaterialIcons-Regular.ttf"};
constexpr FT_Pos subpixels = 64;  ///< FreeType's units to a pixel.
constexpr int fixedOne = 65536;   ///< 1 in its matrices.
constexpr float slant = 0.2f;

bool isIcon(char32_t code) {
    return code >= 0xe000 && code <= 0xf8ff;
}

/// Applies to an upright outline everything that `key` asks for.
void shape(FT_Outline& outline, const GlyphKey& key) {
    if (key.outline > 0) FT_Outline_Embolden(&outline, 2 * subpixels * key.outline);
    if (key.italic && !isIcon(key.code)) {
        // About the middle of the capitals, so that centred text stays centred.
        const FT_Matrix shear{fixedOne, static_cast<FT_Fixed>(slant * fixedOne), 0, fixedOne};
        FT_Outline_Transform(&outline, &shear);
        FT_Outline_Translate(&outline, -roundToInt(slant * Fonts::capHeight / 2 * key.pixelSize * subpixels),
                             0);
    }
    // An icon fills the em above the baseline. Lowered, it is level with the capitals beside it.
    const int drop = isIcon(key.code) ? roundToInt((1 - Fonts::capHeight) / 2 * key.pixelSize) : 0;
    FT_Outline_Translate(&outline, key.thirds * subpixels / 3 - key.outline * subpixels,
                         -(drop + key.outline) * subpixels);
}

}  // namespace

struct Fonts::Library {
    /// Closes the faces too.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> handle{nullptr, FT_Done_FreeType};
    std::array<FT_Face, faceFiles.size()> faces{};

    explicit Library(const Resources& resources) {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened)) throw std::runtime_error("FreeType could not be started");
        handle.reset(opened);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const std::string file = resources.font(faceFiles[i]).string();
            if (FT_New_Face(opened, file.c_str(), 0, &faces[i]))
                throw std::runtime_error("the font " + file + " could not be read");
        }
    }

    FT_Face faceFor(Font font, char32_t code) const {
        return isIcon(code) ? faces.back() : faces[static_cast<std::size_t>(font)];
    }
};

Fonts::Fonts(const Resources& resources) : resources_(resources) {}

Fonts::~Fonts() = default;

Fonts::Library& Fonts::library() {
    if (!library_) library_ = std::make_unique<Library>(resources_);
    return *library_;
}

float Fonts::advance(Font font, char32_t code) {
    FT_Face face = library().faceFor(font, code);
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face->units_per_EM;
}

float Fonts::kerning(Font font, char32_t left, char32_t right) {
    FT_Face face = library().faceFor(font, left);
    FT_Vector units{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                   &units);
    return static_cast<float>(units.x) / face->units_per_EM;
}

GlyphBitmap Fonts::render(const GlyphKey& key) {
    FT_Face face = library().faceFor(key.font, key.code);
    const FT_Int32 hinting = isIcon(key.code) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Pixel_Sizes(face, 0, key.pixelSize) ||
        FT_Load_Char(face, key.code, FT_LOAD_NO_BITMAP | hinting))
        return {};
    shape(face->glyph->outline, key);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{Size(source.width, source.rows), {face->glyph->bitmap_left, -face->glyph->bitmap_top}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        const std::uint8_t* row = source.buffer + std::ptrdiff_t(y) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace cs
