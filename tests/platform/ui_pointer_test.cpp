/*
 * Sends pointer, wheel and key events to buttons, pedals and a scrolling list, and checks which of
 * them react and in what order. Listeners write names into one shared list: a plain name for a
 * click, "+" for a press and "-" for a release. Positions are in canvas units, and the optional
 * last argument of a pointer event tells fingers apart.
 */
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "support/ui_game.h"

namespace cs {
namespace {

using enum PointerEvent::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

class UiPointer : public testing::Test, public UiGame {
protected:
    std::vector<std::string> heard;

    // The button is captured by reference and its name is read at the click, so it must still
    // exist then.
    Button& listenTo(Button& button) {
        button.onClick.add(listener, [&] { heard.push_back(button.object().name); });
        return button;
    }
    // Buttons made here share the same square at the origin, so a later one lies over the earlier
    // ones.
    Button& addButton(std::string name, std::optional<Key> key = {}) {
        return listenTo(place<Button>(std::move(name), {}, {100, 100}, key));
    }
    // The lambdas copy the name, as they outlive the string passed in.
    Object& addPedal(const std::string& name, Vec2 corner) {
        auto& trigger = place<EventTrigger>(name, corner, {100, 100});
        trigger.addEntry(PointerEventKind::Down).add(listener, [=, this](auto&) {
            heard.push_back("+" + name);
        });
        trigger.addEntry(PointerEventKind::Up).add(listener, [=, this](auto&) {
            heard.push_back("-" + name);
        });
        return trigger.object();
    }
};

TEST_F(UiPointer, AClickNeedsBothEndsOnTheButton) {
    addButton("ok");
    point(Down, {50, 50});
    // The square ends at 100, so x = 150 is outside. The three tries are leaving before the
    // release, entering before it, and a cancelled touch.
    point(Up, {150, 50});
    point(Down, {150, 50});
    point(Up, {50, 50});
    point(Down, {50, 50}, 1);
    point(Cancel, {50, 50}, 1);
    EXPECT_THAT(heard, IsEmpty());

    point(Down, {10, 10});
    // Moving within the button does not spoil the click, even over 80 units.
    point(Move, {90, 90});
    point(Up, {90, 90});
    EXPECT_THAT(heard, ElementsAre("ok"));
}

TEST_F(UiPointer, NeitherPointerNorKeyReachesAButtonThatCannotBePressed) {
    // The reasons are the exact texts that whyNotPressable returns. The veil must stay last: it
    // lies on a higher canvas and is never removed, so it would cover the buttons of later cases.
    const struct {
        const char* reason;
        std::function<void(Button&)> spoil;
    } cases[] = {
        {"locked", [](Button& button) { button.interactable = false; }},
        {"hidden", [](Button& button) { button.object().setActive(false); }},
        {"off screen",
         [](Button& button) { button.object().get<RectTransform>()->anchoredPosition.x = -2000; }},
        {"covered by veil", [&](Button&) { addCanvas(scene(), "veil", 1).add<Image>(); }},
    };
    for (const auto& [reason, spoil] : cases) {
        Button& button = addButton("ok", Key::Enter);
        // Spoiled buttons from earlier cases are still in the scene, and must not count as
        // pressable next to the new one.
        EXPECT_THAT(ui().pressable(), ElementsAre(Ref<Object>(button.object())));
        spoil(button);
        click({50, 50});
        press({Key::Enter});
        EXPECT_EQ(ui().whyNotPressable(button.object()), reason);
        EXPECT_THAT(ui().pressable(), IsEmpty());
        EXPECT_THAT(heard, IsEmpty()) << reason;
    }
}

TEST_F(UiPointer, OneKeyPressClicksOneButtonOnceHoweverLongItIsHeld) {
    Button& pause = addButton("pause", Key::Escape);
    Object& resume = addButton("resume", Key::Escape).object();
    resume.setActive(false);
    // Pausing brings up a second button with the same key while that key is still down. Without
    // one click per press, the held key would resume at once.
    pause.onClick.add(listener, [&] { resume.setActive(true); });

    // The key repeats within the first frame, and in the next.
    engine().input().push(KeyEvent{Key::Escape, true});
    press({Key::Escape, Key::Escape});
    EXPECT_THAT(heard, ElementsAre("pause"));
    // A fresh press now goes to the newly shown button alone, although both have the key.
    press({Key::Escape});
    EXPECT_THAT(heard, ElementsAre("pause", "resume"));
}

TEST_F(UiPointer, FingersHoldSeparatelyAndAlwaysLetGo) {
    Object& left = addPedal("left", {0, 0});
    addPedal("gas", {200, 0});
    point(Down, {50, 50}, 1);
    point(Down, {250, 50}, 2);
    // A third finger lands on the pedal that the second already holds. Neither its press nor its
    // release is reported, so the gas stays on.
    point(Down, {260, 50}, 3);
    point(Up, {260, 50}, 3);
    EXPECT_THAT(heard, ElementsAre("+left", "+gas"));

    // Hiding a pedal and covering the other must not lose their releases. The finger that lifts at
    // x = 900 still frees the gas, and the cancelled one frees the hidden pedal.
    left.setActive(false);
    addCanvas(scene(), "veil", 1).add<Image>();
    point(Up, {900, 50}, 2);
    point(Cancel, {50, 50}, 1);
    EXPECT_THAT(heard, ElementsAre("+left", "+gas", "-gas", "-left"));
}

TEST_F(UiPointer, AListScrollsByDragAndWheelWithoutClicking) {
    auto& list = place<ScrollView>("list", {}, {200, 200});
    list.object().add<Column>();
    for (int i = 0; i < 10; ++i) {
        listenTo(addRect(list.object(), std::to_string(i), Placement::sized({0, 100})).add<Button>());
    }
    click({50, 250});  // The third row is there, but masked.
    point(Down, {50, 150});
    for (const float y : {130, 110, 90}) point(Move, {50, y});
    // The finger went from 150 to 90, and the list follows the full 60 with nothing lost to a drag
    // threshold.
    EXPECT_FLOAT_EQ(list.offset(), 60);
    point(Up, {50, 90});
    play(2);
    // The list glides on after the release, well past the 60 it was dragged.
    EXPECT_GT(list.offset(), 150);
    EXPECT_THAT(heard, IsEmpty());

    // Ten rows of 100 in a view of 200 can scroll by 800 at most. The wheel takes the list to that
    // end, where y = 150 falls at 950, inside row "9".
    send(ScrollEvent{{0, -100}, {50, 50}});
    click({50, 150});
    EXPECT_THAT(heard, ElementsAre("9"));
}

}  // namespace
}  // namespace cs
