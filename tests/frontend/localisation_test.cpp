/*
 * Checks how the chosen language reaches the widgets and how two-language phrases are read from
 * data files. The choice is held in the store as the presence of a key; Labels builds widgets that
 * pick their text and font from it when they start. The phrase tests cover a small file of their
 * own and then all the shipped ones.
 */
#include "frontend/localisation/phrase.h"
#include "frontend/localisation/translation.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

/// One widget of each translatable kind.
struct Labels {
    // Builds the widgets in the game's present scene and plays frames, so that they are translated
    // when the constructor returns. The language has to be in the store before that.
    explicit Labels(TestGame& game) {
        game.build([&](Scene& scene) {
            const List<std::string> texts{"yes", "да"};
            const List<Font> fonts{Font::Regular, Font::Bold};
            // Both labels get the same texts and fonts and differ in useTexts alone: plain changes
            // its text, while keepsText changes just its font and still reads "own".
            for (Ref<Text>* label : {&plain, &keepsText}) {
                *label = scene.create("label").add<Text>("own");
                auto& translation = (*label)->object().add<TranslateText>();
                translation.LanguagesTexts = texts;
                translation.LanguagesFonts = fonts;
                translation.useTexts = label == &plain;
            }
            fontOnly = scene.create("font").add<Text>("own");
            fontOnly->object().add<ChangeFont>().LanguagesFonts = fonts;
            rich = scene.create("rich").add<RichText>();
            auto& translation = rich->object().add<TranslateRichText>();
            translation.LanguagesTexts = texts;
            translation.GradientPreset = {colors::white, colors::black};
        });
        game.playFrames();
    }

    Ref<Text> plain, keepsText, fontOnly, rich;
};

TEST(Localisation, RussianIsInForceOnlyWhenItAloneIsChosen) {
    // English wins in each doubtful case, with no key and with both keys. The log line tells the
    // cases apart where the widgets look the same: 3 for no choice, 1 for English, 2 for Russian.
    const struct {
        std::vector<const char*> keys;
        bool russian;
        const char* logLine;
    } cases[] = {{{}, false, "Translate - 3"},
                 {{"eng"}, false, "Translate - 1"},
                 {{"rus"}, true, "Translate - 2"},
                 {{"eng", "rus"}, false, "Translate - 1"}};
    for (const auto& [keys, russian, logLine] : cases) {
        SCOPED_TRACE(logLine);
        TestGame game;
        // The value is arbitrary because the presence of the key is what counts.
        for (const char* key : keys) game.store().setString(key, "any");
        const Labels labels(game);

        EXPECT_EQ(languageOf(game.store()), russian ? Language::Russian : Language::English);
        for (const auto& label : {labels.plain, labels.rich})
            EXPECT_EQ(label->text(), russian ? "да" : "yes");
        for (const auto& label : {labels.keepsText, labels.fontOnly}) {
            EXPECT_EQ(label->text(), "own");
            EXPECT_EQ(label->font, russian ? Font::Bold : Font::Regular);
        }
        // The rich label was given no fonts, and it is bold in either language.
        EXPECT_EQ(labels.rich->font, Font::Bold);
        EXPECT_TRUE(labels.rich->gradient);
        EXPECT_THAT(game.logged(), Contains(logLine));
    }
}

TEST(Localisation, AChoiceReplacesTheLastOneAndLeavesOpenWidgetsAlone) {
    TestGame game;
    auto& chooser = game.scene().create("buttons").add<ChangeLanguage>();
    // Chooses English first, so that the next choice has a stored key to remove. If "eng" stayed
    // beside "rus", English would remain in force.
    chooser._ChangeLanguage(0);
    const Labels before(game);

    chooser._ChangeLanguage(1);
    EXPECT_EQ(game.store().getString("rus"), "selected language");
    EXPECT_FALSE(game.store().has("eng"));
    // A second set of widgets reads the new choice, while the first set keeps the text that it got
    // at its start.
    EXPECT_EQ(Labels(game).plain->text(), "да");
    EXPECT_EQ(before.plain->text(), "yes");
}

TEST(Localisation, AMissingTextIsReported) {
    TestGame game;
    Object& bare = game.scene().create("bare");
    bare.add<ChangeFont>();
    bare.add<TranslateText>();
    bare.add<TranslateRichText>();
    game.playFrames();
    // One error from each of the three components, with the name of the object, so none of them
    // may stop the others.
    EXPECT_THAT(game.takeErrors(), AllOf(SizeIs(3), Each(HasSubstr("not found on 'bare'"))));
}

TEST(Phrases, AMissingEntryOrLanguageNamesTheFileAndLine) {
    const TempFolder folder;
    create_directories(folder.path() / "data/text");
    // The entry without its Russian text stands in the second line of the file, which is the line
    // that the error has to name.
    folder.write("data/text/shop.toml",
                 "buy = { en = 'Buy {}', ru = '{}: купить' }\n"
                 "sell = { en = 'Sell' }\n");
    Resources resources(folder.path());

    // The part before the dot names the file and the rest the entry. This entry works although its
    // neighbour is incomplete, so an entry is judged when it is asked for.
    EXPECT_EQ(phrase(resources, "shop.buy").with("7").russian, "7: купить");
    EXPECT_THAT([&] { phrase(resources, "shop.sell"); }, ThrowsMessage<DataError>(HasSubstr("shop.toml:2")));
    EXPECT_THAT([&] { phrase(resources, "shop.rent"); }, ThrowsMessage<DataError>(HasSubstr("rent")));
}

TEST(Phrases, EveryShippedOneHasBothLanguagesWithTheSameGaps) {
    Resources resources(Resources::defaultFolder());
    const std::vector<std::string> areas = resources.dataIn("text");
    // Without this check an empty folder would let the test pass with nothing compared.
    ASSERT_FALSE(areas.empty());
    for (const std::string& area : areas) {
        const Data file = resources.data(area);
        for (const std::string& entry : file.keys()) {
            const Phrase text = Phrase::from(file[entry]);
            // Compares the number of gaps, not their places: "Buy {}" and "{}: купить" have one
            // each and match.
            EXPECT_EQ(std::ranges::count(text.english, '{'), std::ranges::count(text.russian, '{')) << entry;
        }
    }
}

}  // namespace
}  // namespace cs
