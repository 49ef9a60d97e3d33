/*
 * Builds the row of difficulty cards around one SelectDifficulty. A table describes the options,
 * and addOption hands each card's button and marker to the selector through member pointers. After
 * a refresh, the cards that can be locked follow the state of their buttons.
 */
#include "scenes/menu/difficulty_choice.h"

#include "driving/races/difficulty.h"
#include "scenes/kit/kit.h"

namespace cs {

namespace {

// The member pointers let one function wire all the options, though the selector has separate
// fields and methods for each.
struct Option {
    Difficulty difficulty;
    const char* name;
    const char* words;
    // Empty for a difficulty that never locks.
    std::optional<int> lockedFrom;  ///< Rating.
    void (SelectDifficulty::*select)();
    Ref<Button> SelectDifficulty::*button;
    Ref<Object> SelectDifficulty::*marker;
};

using Selector = SelectDifficulty;
constexpr Option options[] = {
    {Difficulty::Easy, "easy", "modes.easy", Selector::easyLockedFrom, &Selector::Select_Easy,
     &Selector::selected_easy, &Selector::_selected_easy},
    {Difficulty::Medium, "medium", "modes.medium", Selector::mediumLockedFrom, &Selector::Select_Medium,
     &Selector::selected_medium, &Selector::_selected_medium},
    {Difficulty::Hard, "hard", "modes.hard", std::nullopt, &Selector::Select_Hard, &Selector::selected_hard,
     &Selector::_selected_hard},
};

void addOption(Widget parent, SelectDifficulty& selector, const Option& option) {
    const Widget card = kit::card(parent, option.name).grow().height(parent.touchSize());
    card.padded({theme::gap, 0}).gap(0).aligned(Align::Centre).onClick(selector, option.select);
    selector.*option.button = card.button();
    selector.*option.marker = kit::choiceMarker(card);
    kit::label(card, option.words, theme::heading);

    // The text's key is made from the name's: "modes.easy" gives "modes.easy_about".
    const Widget effect = kit::label(card, std::string(option.words) + "_about");
    // Hard stops here, so its description stays and it gets no lock.
    if (!option.lockedFrom) return;

    const Widget lock = kit::note(card, Icon::Lock, kit::Words("modes.outgrown").with(*option.lockedFrom))
                            .named(card.object().name + "-lock")
                            .hidden();
    // On each refresh, the description and the lock change places by whether the button can be
    // pressed. The selector must therefore set interactable before it raises onRefreshed. The
    // widgets here are locals, so the listener keeps Refs of its own.
    selector.onRefreshed.add(
        selector, [button = Ref(card.button()), effect = Ref(effect.object()), lock = Ref(lock.object())] {
            effect->setActive(button->interactable);
            lock->setActive(!button->interactable);
        });
}

}  // namespace

void addDifficultyChoice(Widget parent) {
    const Widget panel = kit::panel(parent).padded(theme::gap).gap(theme::tightGap);
    kit::label(panel, "modes.difficulty", theme::caption);
    auto& selector = panel.add<SelectDifficulty>();
    const Widget line = kit::row(panel);
    for (const Option& option : options) addOption(line, selector, option);
}

}  // namespace cs
