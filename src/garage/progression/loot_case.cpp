/*
 * Opens stored cases for weighted prizes. `OpenCase` reads the count, takes one case, draws a
 * ticket against the summed weights and lets `prizeAt` turn it into an index for the parallel
 * prize lists. The count lives in the store alone, so it is read afresh each time.
 */
#include "garage/progression/loot_case.h"

#include <algorithm>
#include <climits>

#include "platform/core/random.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr std::string_view wonMarker = "case";

int weightOf(int chance) {
    return std::max(chance, 0);
}

}  // namespace

void Case::onEnable() {
    showCount(store().getInt(caseKey));
}

void Case::showCount(int cases) {
    _count->setNumber(cases);
    _button->interactable = cases > 0;
}

// Walks the running total until it reaches the ticket. With weights 5, 0 and 3, tickets 1 to 5
// give prize 0 and 6 to 8 give prize 2; the weight of 0 never reaches a ticket first.
int Case::prizeAt(long long ticket) const {
    long long total = 0;
    for (int prize = 0; prize < _prizeChance.count(); ++prize) {
        total += weightOf(_prizeChance[prize]);
        if (total >= ticket) return prize;
    }
    return _prizeChance.count() - 1;
}

void Case::OpenCase() {
    const int cases = store().getInt(caseKey);
    showCount(cases);
    if (cases <= 0) return;

    long long weights = 0;
    for (const int chance : _prizeChance) weights += weightOf(chance);
    // A case that can win nothing stays shut.
    if (weights <= 0) {
        log().warning("The case '{}' has no prize that can be won.", caseKey);
        return;
    }
    store().setInt(caseKey, cases - 1);

    // The upper bound of the draw is exclusive, and the cap keeps `tickets + 1` within an int.
    const int tickets = static_cast<int>(std::min<long long>(weights, INT_MAX - 1));
    const int prize = prizeAt(random().integer(1, tickets + 1));
    const std::string& key = _prizeString[prize];
    if (const Ref<Object> window = _prizeWindow[prize]) {
        window->setActive(true);
        if (!_isPrizeCounting[prize]) {
            store().setString(key, wonMarker);
        } else {
            // Counted from nothing if the player has none yet.
            store().add(StoreKey<int>{key}, _prizeInt[prize]);
        }
    }
    log().info("You won: {}", key);
    // Read again: a box can hold another box.
    showCount(store().getInt(caseKey));
}

}  // namespace cs
