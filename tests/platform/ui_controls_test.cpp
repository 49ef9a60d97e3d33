/*
 * Drives toggles, sliders, dropdowns and input fields through simulated clicks, drags, key presses
 * and text, then checks what they report and show. The fixture places controls on a 1280 by 720
 * canvas and turns their events into strings in one shared list, so a single comparison covers the
 * values, their order and the absence of extra events.
 */
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/ui_game.h"

namespace cs {
namespace {

using testing::ElementsAre;

class UiControls : public testing::Test, public UiGame {
protected:
    std::vector<std::string> heard;

    // The lambda copies the prefix because it runs long after this call has returned. Values go
    // through fmt, so a bool is heard as "true" and a dropdown's choice as its index.
    template <class T>
    void listenTo(Event<T>& event, std::string prefix = {}) {
        event.add(listener, [=, this](T value) { heard.push_back(fmt::format("{}{}", prefix, value)); });
    }
    // The first match is taken unchecked, so the name must belong to an object that the search
    // finds.
    Object& named(std::string_view name) {
        return *scene().findObjects([&](const Object& object) { return object.name == name; })[0];
    }
    InputField& focusedField() {
        auto& field = place<InputField>("field", {}, {400, 60});
        click(field.object());
        return field;
    }
};

TEST_F(UiControls, AToggleAndASliderReportEachChange) {
    listenTo(place<Toggle>("toggle", {0, 100}, {200, 60}).onChanged);
    listenTo(place<Slider>("slider", {}, {200, 60}).onChanged);
    click(named("toggle"));
    click(named("toggle"));
    // The slider is 200 wide, so x = 100 gives 0.5. The drag goes on outside the control, where
    // 900 is clamped to 1; 950 gives 1 again, which is no change and is not reported.
    point(Phase::Down, {100, 30});
    point(Phase::Move, {900, 500});
    point(Phase::Move, {950, 500});
    EXPECT_THAT(heard, ElementsAre("true", "false", "0.5", "1"));
}

TEST_F(UiControls, ADropdownAtTheScreensFootOffersEveryOptionAndCloses) {
    // The box ends at 710 of 720, which leaves no room below it for three options.
    auto& dropdown = place<Dropdown>("quality", {500, 650}, {300, 60});
    dropdown.options = {"Low", "Medium", "High"};
    listenTo(dropdown.onChanged);
    const auto closed = ElementsAre(Ref<Object>(dropdown.object()));

    click(dropdown.object());
    // Options are named after the dropdown plus an index from zero, so this one is "High" and is
    // heard as "2".
    click(named("quality-2"));
    EXPECT_EQ(Ui::textOf(dropdown.object()), "High");
    EXPECT_THAT(ui().pressable(), closed);

    click(dropdown.object());
    // A click away from the list closes it without a choice, so nothing more is heard.
    click({10, 10});
    EXPECT_THAT(ui().pressable(), closed);
    EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(UiControls, AFieldEditsByCharacters) {
    using enum Key;
    InputField& field = focusedField();
    send(TextEvent{"Привет мир"});
    // The caret steps back over "р" and Backspace removes "и". Each of these letters takes two
    // bytes in UTF-8, so stepping by bytes would leave a broken character.
    press({Left});
    press({Backspace});
    EXPECT_EQ(field.text(), "Привет мр");

    press({Home});
    // The word selection takes the space after "Привет" too, which is why the pasted result ends
    // in a space.
    press({Control, Shift, Right});
    press({Control, X});
    press({End});
    press({Control, V});
    EXPECT_EQ(field.text(), "мрПривет ");

    // A click near the left edge puts the caret before the first letter, so Delete removes "м".
    click({5, 30});
    press({Delete});
    EXPECT_EQ(field.text(), "рПривет ");
}

TEST_F(UiControls, AFieldsRulesHoldForPastedText) {
    InputField& field = focusedField();
    // A minus sign survives only in front, the length limit counts characters and not bytes, and
    // line breaks are dropped even without any rule.
    const struct {
        TextRules rules;
        const char *pasted, *kept;
    } cases[] = {
        {{.integerOnly = true}, "-1a2-.5", "-125"}, {{.maxLength = 3}, "Ёжики", "Ёжи"}, {{}, "a\r\nb", "ab"}};
    for (const auto& [rules, pasted, kept] : cases) {
        field.rules = rules;
        engine().application().setClipboard(pasted);
        // Selecting everything before the paste replaces what the previous case left.
        press({Key::Control, Key::A, Key::V});
        EXPECT_EQ(field.text(), kept);
    }
}

TEST_F(UiControls, AFieldKeepsTheKeyboardUntilEditingEnds) {
    // Escape is also this button's key, so the test fails if the key that ends editing gets
    // through to it.
    place<Button>("back", {0, 100}, {100, 100}, Key::Escape).onClick.add(listener, [] { ADD_FAILURE(); });
    InputField& field = focusedField();
    field.setText("hi");
    listenTo(field.onSubmit, "submit ");
    listenTo(field.onEndEdit, "end ");

    // Enter ends the edit and then submits; the other three only end it. Deactivating the field
    // comes last because the cases before it need a field that can take the focus again.
    const std::function<void()> endings[] = {[&] { press({Key::Enter}); }, [&] { press({Key::Escape}); },
                                             [&] {
                                                 click({900, 500});
                                             },
                                             [&] { field.object().setActive(false); }};
    for (const auto& end : endings) {
        field.focus();
        EXPECT_TRUE(engine().input().typing());
        end();
        playFrames();
        EXPECT_FALSE(engine().input().typing());
    }
    EXPECT_THAT(heard, ElementsAre("end hi", "submit hi", "end hi", "end hi", "end hi"));
}

}  // namespace
}  // namespace cs
