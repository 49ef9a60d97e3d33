/*
 * Checks the way from text and images to the draw list: UTF-8 decoding, shrinking and wrapping,
 * rich text tags, and the textures behind the batches. The paint tests place a few elements, call
 * paint and examine the vertices, indices and batches it returns, so they need no real screen.
 */
#include "platform/core/utf8.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/ui_game.h"

namespace cs {
namespace {

// A glyph is drawn as one quad, so vertex counts divided by this give the number of letters drawn.
constexpr std::size_t cornersOfAGlyph = 4;

TEST(Utf8, KeepsWhatIsWellFormedAndReplacesTheRest) {
    EXPECT_EQ(decodeUtf8("aЖ€🏁"), U"aЖ€🏁");
    EXPECT_EQ(encodeUtf8(U"aЖ€🏁"), "aЖ€🏁");
    // In turn: a lead byte cut short, a lone continuation byte, an overlong form, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 never uses. Each bad byte becomes one replacement
    // character.
    for (const std::string_view broken :
         {"\xd0", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_EQ(decodeUtf8(broken), std::u32string(broken.size(), U'\ufffd'));
    }
    // Only the broken lead byte is replaced; the letter after it must not be swallowed.
    EXPECT_EQ(decodeUtf8("\xe2z"), U"\ufffdz");
}

TEST(UiPaint, LongTextShrinksIntoItsRectangleWithNoLetterLost) {
    for (const bool wrap : {false, true}) {
        UiGame game;
        game.place<Text>("label", {100, 100}, {200, 60}, "Достопримечательности побережья",
                         TextStyle{.size = 36, .wrap = wrap});
        const DrawList& list = game.ui().paint();
        // The two words have 21 and 9 letters, and the space draws nothing. The bounds below allow
        // glyph edges to stand out by 2 units on each side.
        EXPECT_EQ(list.vertices.size(), 30 * cornersOfAGlyph);
        for (const auto& vertex : list.vertices)
            EXPECT_TRUE((Rect{{98, 98}, {302, 162}}.contains(vertex.position)));
    }
}

TEST(UiPaint, OnlyRichTextReadsTagsAndOnlyThoseItKnows) {
    UiGame game;
    const std::string marked = "<b><color=#ff0000>A</color></b><3<color=#zz>";
    const Text& rich = game.place<RichText>("rich", {}, {}, marked);
    // Known tags vanish from the label, while "<3" and a colour that is not valid hex stay as
    // plain text.
    EXPECT_EQ(rich.label(), "A<3<color=#zz>");
    const DrawList& list = game.ui().paint();
    EXPECT_EQ(list.vertices[0].color, Color32(Color::hex(0xff0000)));
    // The second glyph is the "<" after the closing tag, so the colour must be back to white.
    EXPECT_EQ(list.vertices[cornersOfAGlyph].color, Color32(colors::white));
    EXPECT_EQ(game.place<Text>("plain", {}, {}, marked).label(), marked);
}

TEST(UiPaint, SmallShapesAndTextShareOneBatchWhoseAtlasNeverFillsUp) {
    UiGame game;
    // An image without size must add no vertices, or the count of 19 letters below would be off.
    game.place<Image>("nothing", {}, {}, ImageStyle{.cornerRadius = 8});
    Text& text = game.place<Text>("label", {}, {1280, 720}, "ABCDEFGHIJ\nKLMNOPQRS");
    // Ninety sizes of the same letters go through one atlas, which has to stay below its largest
    // side without dropping a glyph.
    for (text.size = 20; text.size < 200; text.size += 2) {
        const DrawList& list = game.ui().paint();
        ASSERT_EQ(list.vertices.size(), 19 * cornersOfAGlyph) << text.size;
        EXPECT_LT(list.batches[0].texture->bitmap.size.x, GlyphAtlas::largestSide);
    }
    game.place<Image>("panel", {}, {100, 100}, ImageStyle{.cornerRadius = 8, .outline = colors::black});
    EXPECT_EQ(game.ui().paint().batches.size(), 1);
}

TEST(UiPaint, APictureAppearsWhenItsAtlasIsSupplied) {
    UiGame game;
    game.place<Image>("photo", {}, {100, 100}).sprite = {.atlasTag = "cars", .name = "coupe"};
    // No one has answered the request for the atlas yet, so the image draws nothing. The handler
    // is added only after this paint, so an unanswered tag must still be obtainable later.
    EXPECT_TRUE(game.ui().paint().indices.empty());

    const Asset<Texture> texture = makeAsset(Texture{Bitmap({4, 4})});
    const Asset<SpriteAtlas> atlas = makeAsset(SpriteAtlas{"cars", {{"coupe", {texture}}}});
    game.ui().onAtlasRequested.add(game.listener,
                                   [&](const std::string& tag, const Ui::AtlasCallback& answer) {
                                       if (tag == atlas->tag) answer(atlas);
                                   });
    EXPECT_EQ(game.ui().paint().batches.at(0).texture, texture);
}

}  // namespace
}  // namespace cs
