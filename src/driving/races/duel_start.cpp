/*
 * Prepares a duel from the store's contents: the stored class decides which templates the rival is
 * drawn from, and the stored rating picks the countdown. `podgotovkarivals` and `complication`
 * both go through `timerGrade`, so one rating gives both the same index into their presets. The
 * components don't call each other; each acts from its own lifecycle callback.
 */
#include "driving/races/duel_start.h"

#include "common/bands.h"
#include "common/keys.h"
#include "driving/races/clocks.h"
#include "driving/races/rival_class.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace cs {

void randomrivalselect::onStart() {
    select(rivalClassOf(store()));
}

void randomrivalselect::select(CarClass carClass) {
    const List<Ref<Object>>& field = templates[static_cast<std::size_t>(carClass)];
    Object& chosen = *field[random().integer(0, field.count())];
    chosen.setActive(true);
    onSpawned(scene().copy(chosen, _spawn->pose()));
    // Or it would start, and take a physics step, in the frame that it has left.
    chosen.setActive(false);
    // The copy is not in `templates`, so it survives. The drawn template goes with the rest, which
    // leaves `select` nothing to draw from a second time.
    DestroyAll();
}

void randomrivalselect::DestroyAll() {
    for (const List<Ref<Object>>& field : templates) {
        for (const Ref<Object>& rival : field) rival->destroy();
    }
}

void randomTuning::onEnable() {
    const List<Ref<Object>> styles{_style_1, _style_2, _style_3};
    const int drawn = random().integer(0, styles.count());
    for (int i = 0; i < styles.count(); ++i) styles[i]->setActive(i == drawn);
}

void EnemyStart::onStart() {
    _enemy->setActive(true);
    after("start_figa", 4, [this] { start_figa(); });
}

std::size_t timerGrade(int rating) {
    // A rating of 600 lies between 550 and 1000, so it gets grade 3, which `staart` logs as
    // "hard".
    constexpr Band<std::size_t> grades[] = {{1000, 4}, {550, 3}, {350, 2}, {100, 1}, {lowest, 0}};
    return pick(grades, rating);
}

void podgotovkarivals::onStart() {
    _ANIMKA->setActive(true);
    // One gap among the five presets is enough to leave `staart` unscheduled and the animation
    // showing, even if this rating would use another preset.
    if (std::ranges::count(_time, Ref<Object>()) == 0) after("staart", startDelay, [this] { staart(); });
}

void podgotovkarivals::staart() {
    constexpr const char* names[] = {"very easy", "easy", "norm", "hard", "very hard"};
    _ANIMKA->setActive(false);
    _rate = store().get(keys::rating);
    _time[timerGrade(_rate)]->setActive(true);
    log().info("{}", names[timerGrade(_rate)]);
}

void complication::onCreate() {
    constexpr Band<int> ranks[] = {{1000, 7}, {750, 6}, {550, 5}, {350, 4}, {200, 3}, {100, 2}, {lowest, 1}};
    _rate = store().get(keys::rating);
    for (std::size_t grade = 0; grade < _Timer.size(); ++grade)
        grade == timerGrade(_rate) ? _Timer[grade]->setActive(true) : _Timer[grade]->destroy();
    log().info("smert {}", pick(ranks, _rate));
}

}  // namespace cs
