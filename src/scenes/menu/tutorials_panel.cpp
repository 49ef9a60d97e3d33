/*
 * Builds the tutorials page, a grid with a card for each lesson, and the pointers on the button
 * that opens it. The pointers and rewards depend on two records of a lesson, passed and rewarded.
 * A card shows a map picture, the lesson's words, its reward and a way into its scene. All cards
 * share one map and one loading screen.
 */
#include "scenes/menu/tutorials_panel.h"

#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/watch.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/departures.h"
#include "scenes/menu/map_card.h"
#include "scenes/menu/pages.h"
#include "scenes/tutorials/lessons.h"

namespace cs {

namespace {

constexpr float pictureWidth = 260;
constexpr float tagOverhang = 10;
constexpr float pictureStagger = 0.1f;  // Seconds.

// True while at least one lesson is passed but not yet rewarded. A lesson whose reward was
// collected no longer counts.
bool rewardWaits(const Store& store) {
    return std::ranges::any_of(lessons, [&](const Lesson& lesson) {
        return store.has(lesson.record.passed) && !store.has(lesson.record.rewarded);
    });
}

// Needs both no passed lesson and no cash, so a player who has money is not pointed here even
// without a lesson passed.
bool isNewcomer(const Store& store) {
    const auto passed = [&](const Lesson& lesson) { return store.has(lesson.record.passed); };
    return std::ranges::none_of(lessons, passed) && store.get(keys::cash) == 0;
}

void addPointer(Widget opener, std::string name, Icon icon, const kit::Words& words,
                kit::Condition condition) {
    const Widget tag = kit::row(opener).named(std::move(name)).gap(theme::hairGap).on(theme::hot);
    // The negative offset moves the tag past the opener's top edge, so it overlaps the button
    // instead of covering its middle.
    tag.padded({theme::tightGap, theme::hairGap}).at(anchor::top, -tagOverhang);
    kit::icon(tag, icon, theme::ink, theme::iconFor(theme::smallCaption));
    kit::label(tag, words, theme::smallCaption).tinted(theme::ink);
    kit::shownWhile(tag, std::move(condition));
}

// Starts hidden; addReward hands both of its statuses to Practice_reward, which has the references
// to show them.
Widget addStatus(Widget slot, std::string name, Icon icon, Color tint, const kit::Words& words) {
    const Widget status = kit::row(slot).named(std::move(name)).gap(theme::tightGap).hidden();
    kit::icon(status, icon, tint);
    kit::label(status, words, theme::strong).tinted(tint);
    return status;
}

void addReward(Widget card, const Lesson& lesson) {
    const Widget slot = kit::column(card).on(theme::inset).padded(theme::gap);
    auto& reward = card.add<Practice_reward>();
    // The names are easily swapped: `_key` takes the passed record and `key` the rewarded one.
    reward._key = lesson.record.passed.name;
    reward.key = lesson.record.rewarded.name;
    // The prize comes from Practice_reward here and in the open status, so both texts name the
    // same amount.
    reward._msg = kit::acceptedMessage(kit::Words("tutorials.reward_paid").with(Practice_reward::prize));
    reward.completed =
        addStatus(slot, fmt::format("passed-{}", lesson.name), Icon::Check, theme::money, "tutorials.passed");
    reward.not_completed = addStatus(slot, fmt::format("open-{}", lesson.name), Icon::Gift, theme::gold,
                                     kit::Words("tutorials.reward").with(Practice_reward::prize));
}

// `lesson` must be an element of the `lessons` array, not a copy, because its address gives its
// position.
void addCard(Widget parent, const Lesson& lesson, const MapData& map, Widget loading) {
    const Widget card = kit::card(parent, lesson.scene()).grow().gap(theme::tightGap);
    // One by one, after the slide: the first frame of each has to draw the map.
    const float delay = MenuPages::slideTime + pictureStagger * static_cast<float>(&lesson - lessons);
    const Widget frame = card.child("picture").height(postcardSize(pictureWidth).y).on(theme::inset);
    frame.child("view")
        .on({.cornerRadius = theme::controlRadius,
             .sprite = {mapPicture(card.engine(), map, fmt::format("{}View", lesson.name))}})
        .entering({}, delay);

    const Widget number = kit::row(card).gap(theme::tightGap).padded({0, theme::tightGap, 0, 0});
    kit::icon(number, lesson.icon, theme::accentLight);
    kit::label(number, lessonNumber(lesson), theme::caption);
    kit::label(card, lesson.words("title"), theme::heading);
    kit::label(card, lesson.words("goal"));
    // Takes up the spare height, which lines up the rewards and buttons at the bottom of cards
    // whose texts differ in length.
    kit::spacer(card);
    addReward(card, lesson);
    kit::callToAction(card, "tutorials.begin", Icon::Play);
    // The scene is looked up by name to get its index, the same name that the card itself was
    // given.
    leadForFree(card, card.engine().scenes().indexOf(lesson.scene()), loading);
}

}  // namespace

void fillTutorialsPanel(Widget content, Widget opener) {
    // The two pointers never show together: the first needs no lesson passed, the second at least
    // one.
    addPointer(opener, "start-here", Icon::Play, "tutorials.start_here", isNewcomer);
    addPointer(opener, "reward-waiting", Icon::Gift, "tutorials.collect", rewardWaits);

    // Loaded once for all cards, since each picture is a different view of the same school map.
    const Asset<MapData> map = loadMap(content.engine(), schoolMap);
    const Widget loading = kit::loadingScreen(content.object().scene()).root;
    const Widget page = kit::column(content).grow().aligned(Align::Centre);
    const Widget cards = kit::grid(page, std::size(lessons));
    for (const Lesson& lesson : lessons) addCard(cards, lesson, *map, loading);
    kit::note(page, Icon::Fuel, "tutorials.free");
}

}  // namespace cs
