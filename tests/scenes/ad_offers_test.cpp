/*
 * Opens the menu's free offers and compares the ad unit held by each reward panel, and by the
 * break after a race, with the "ads" settings. Finding exactly one panel of each type matters as
 * much as finding the right unit.
 */
#include "garage/ads/interstitial.h"
#include "garage/ads/reward_panels.h"
#include "support/front_game.h"

namespace cs {
namespace {

// Inactive panels are searched too, and one entry is returned per panel, so a duplicate shows up
// as a second element.
template <class Panel>
std::vector<std::string> unitsOf(FrontGame& game) {
    std::vector<std::string> units;
    for (const Ref<Panel>& panel : game.scene().findAll<Panel>(Scene::Search::IncludeInactive))
        units.push_back(panel->adUnitId);
    return units;
}

// Two panels that count the same keys would pay twice, and run the cooldown twice as fast.
TEST(AdOffers, TheMenuHoldsEachPanelOnceWithTheUnitOfItsSetting) {
    FrontGame game("menu");
    game.press("shop");
    game.press("free");
    const Data units = game.engine().settings()["ads"];
    const struct {
        std::vector<std::string> found;
        const char* setting;
    } panels[] = {
        {unitsOf<FuelNotFull>(game), "fuel"},
        {unitsOf<GetFreeCoins>(game), "free_rewards"},
        {unitsOf<GetFreeReputation>(game), "free_rewards"},
        {unitsOf<GetFreeExtraCoins>(game), "extra_cash"},
        {unitsOf<AddZeroTwoExtraDriftStars>(game), "drift_stars"},
        {unitsOf<ElitePassAdWatch>(game), "elite_pass"},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.setting);
        EXPECT_THAT(panel.found, testing::ElementsAre(units[panel.setting].text()));
        // An empty unit would match an empty setting above, so it is ruled out here. The test for
        // an empty list comes first because the check before it does not stop the test.
        EXPECT_FALSE(panel.found.empty() || panel.found[0].empty());
    }
    const auto breaks = game.scene().findAll<AfterRaceInMenu>(Scene::Search::IncludeInactive);
    // ASSERT ends the test here if the count is wrong, which keeps the index below valid.
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0]->interId, units["interstitial"].text());
}

}  // namespace
}  // namespace cs
