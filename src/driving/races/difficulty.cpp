/*
 * Keeps the chosen difficulty as one of three store flags and shows it in the menu. Each choice
 * rewrites the flags and goes through `Refresh`, which sets the marker, lets the rating override
 * it, and then tells the listeners.
 */
#include "driving/races/difficulty.h"

#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace cs {

// A base of 1000 gives 1000, 1500 or 2250, in the order of `Difficulty`.
int soloTarget(int base, Difficulty difficulty) {
    constexpr int bonuses[] = {0, 500, 1250};
    return saturatingAdd(base, bonuses[static_cast<int>(difficulty)]);
}

void SelectDifficulty::onStart() {
    // Has to come before `Refresh`, because `Rank` compares this copy.
    mmr = store().get(keys::rating);
    Refresh();
}

void SelectDifficulty::Select_Easy() {
    choose(keys::easyMode, "you're newbie?");
}

void SelectDifficulty::Select_Medium() {
    choose(keys::mediumMode, "standart player, are you checked settings?");
}

void SelectDifficulty::Select_Hard() {
    choose(keys::hardMode, "true master/gigachad/expert/Brontor");
}

void SelectDifficulty::Refresh() {
    if (store().has(keys::easyMode)) {
        _EasyMade();
    } else if (store().has(keys::mediumMode)) {
        _MediumMade();
    } else if (store().has(keys::hardMode)) {
        _HardMade();
    } else {
        // Here only the flag's presence is tested, not its text.
        store().set(keys::easyMode, "standart of farm");
        _EasyMade();
    }
    // Comes after the stored mode's marker, which it may replace.
    Rank();
    onRefreshed();
}

void SelectDifficulty::Rank() {
    selected_easy->interactable = mmr < easyLockedFrom;
    selected_medium->interactable = mmr < mediumLockedFrom;
    selected_hard->interactable = true;

    // With a rating of 800 and medium stored, the hard marker shows while the store still says
    // medium.
    if (mmr >= mediumLockedFrom) {
        if (store().has(keys::mediumMode)) _HardMade();
    } else if (mmr >= easyLockedFrom) {
        if (store().has(keys::easyMode)) _MediumMade();
    }
}

void SelectDifficulty::_offAll() {
    for (const Ref<Object>& marker : {_selected_easy, _selected_medium, _selected_hard})
        marker->setActive(false);
}

void SelectDifficulty::choose(StoreFlag mode, std::string_view marker) {
    // Clears all three first, since `Refresh` stops at the first flag it finds and a leftover easy
    // one would hide a harder choice.
    for (const StoreFlag other : {keys::easyMode, keys::mediumMode, keys::hardMode}) store().erase(other);
    store().set(mode, marker);
    Refresh();
}

void SelectDifficulty::showOnly(Ref<Object> marker) {
    _offAll();
    marker->setActive(true);
}

}  // namespace cs
