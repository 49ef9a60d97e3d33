/*
 * Types codes into the promo page as a player would and checks the message, the gift in the store
 * and the marker that a code was used. The fixture walks from the menu to the page, and apply does
 * one whole attempt. A second fixture starts the same page with changed settings, to show that the
 * codes come from there.
 */
#include "common/keys.h"
#include "platform/ui/input_field.h"
#include "support/front_game.h"

namespace cs {
namespace {

/// The real promo page.
class PromoCodes : public testing::Test {
protected:
    // The setup goes in with the construction of the game, so overrides are in place before the
    // page is opened.
    explicit PromoCodes(EngineSetup setup = {}) : game("menu", std::move(setup)) {
        game.press("shop");
        game.press("promo");
    }

    /// Types the code, applies it, and returns the message that it brings.
    std::string apply(std::string_view code) {
        game.shown("promo-code")->get<InputField>()->setText(code);
        game.press("promo-apply");
        // Returns the first message in this order, so an "accepted" left on screen by an earlier
        // attempt would hide a later "info" or "declined".
        for (const char* message : {"accepted", "info", "declined"}) {
            if (game.shown(message)) return message;
        }
        return "none";
    }

    FrontGame game;
};

TEST_F(PromoCodes, EachCodeGivesItsGiftOnceAndOnlyWhenTypedExactly) {
    // All rows share one store. A refused or repeated code is checked by its gift standing still:
    // cash stays at 15000 instead of reaching 30000. Case, a leading space and a second line all
    // spoil a match.
    const struct {
        const char* code;
        const char* message;
        const char* key;
        Store::Value value;
    } cases[] = {
        {"GOLD_BEGIN", "accepted", "cash", 15000},
        {"GOLD_BEGIN", "info", "cash", 15000},
        {"gold_begin", "declined", "cash", 15000},
        {" GOLD_BEGIN", "declined", "cash", 15000},
        {"ZUMA", "accepted", "repka", 3000},
        {"ZUMA", "info", "repka", 3000},
        {"OPEN_TRACK_KEY", "accepted", "EliteActivatedRP", std::string("From Promo!")},
        {"BLUEFOX_STREAMER_Q", "accepted", "UNIQUE_bmw_m5_f90_was_bought", std::string("From Promo!")},
        {"WHITE250QYTOVERDAL", "accepted", "velmorin180sx_was_bought", std::string("BND")},
        {"WHITE250QYTOVERDAL", "info", "velmorin180sx_was_bought", std::string("BND")},
        {"", "declined", "cash", 15000},
        {"GOLD_BEGIN\nZUMA", "declined", "repka", 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(apply(c.code), c.message);
        // The key exists by now in each row, given by this code or by an earlier one, so the
        // result of find can be dereferenced.
        EXPECT_EQ(*game.store().find(c.key), c.value);
    }
    for (const char* used : {"goldbeginPromoUsed", "EliteRacePassS1PromoUsed", "BLUEFOX_STREAMER_Q_Used",
                             "WHITE250QYTOVERDAL_used", "zumakompensacia_used"}) {
        EXPECT_EQ(game.store().getString(used), "udachi!") << used;
    }
}

TEST_F(PromoCodes, TheApplyButtonWaitsForAnotherCode) {
    const Ref<Button> button = game.shown("promo-apply")->get<Button>();
    apply("NOT_A_CODE");
    EXPECT_FALSE(button->interactable);
    // Changing the text is enough to free the button; nothing is applied in between.
    game.shown("promo-code")->get<InputField>()->setText("ZUMA");
    EXPECT_TRUE(button->interactable);
}

class PromoSettings : public PromoCodes {
protected:
    PromoSettings()
        : PromoCodes({.settingOverrides = {{"promo.cash", "SPRING"}, {"promo.reputation", ""}}}) {}
};

TEST_F(PromoSettings, TheCodesAreSettingsAndAnEmptyOneIsSwitchedOff) {
    EXPECT_EQ(apply("GOLD_BEGIN"), "declined");
    EXPECT_EQ(apply("SPRING"), "accepted");
    EXPECT_EQ(game.store().get(keys::cash), 15000);
    // An empty setting must not match an empty field, or pressing apply with nothing typed would
    // give the reputation.
    EXPECT_EQ(apply(""), "declined");
    EXPECT_EQ(game.store().get(keys::reputation), 0);
}

}  // namespace
}  // namespace cs
