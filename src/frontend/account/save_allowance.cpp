/*
 * Keeps the allowance in the store and mirrors it in `save`: a first start grants the full count,
 * a finished interval adds one, and a tick trims any excess.
 */
#include "frontend/account/save_allowance.h"

#include "common/keys.h"
#include "platform/ui/text.h"

namespace cs {

CloudSaveCount::CloudSaveCount() : IntervalClock(keys::cloudSaveSeconds, interval) {}

void CloudSaveCount::onStart() {
    // This key marks the first grant as done, so a spent allowance is not refilled at the next
    // start.
    if (!store().has(keys::cloudSavesGranted)) {
        save = most;
        store().set(keys::cloudSaves, most);
        store().set(keys::cloudSavesGranted, "ggwp no free saves more!");
    } else {
        save = store().get(keys::cloudSaves);
    }
    showSave();
    startCounting(1);
}

void CloudSaveCount::onTick() {
    save = store().get(keys::cloudSaves);
    if (save > most - 1) {
        save = most;
        store().set(keys::cloudSaves, most);
    }
}

void CloudSaveCount::onIntervalOver() {
    // 2 becomes 3, 3 stays 3, and -1 becomes 0.
    save = std::min(save + 1, most);
    log().info("Переменная увеличена! Текущее значение: {}", save);
    store().set(keys::cloudSaves, save);
    showSave();
}

void CloudSaveCount::checkCount() {
    save = store().get(keys::cloudSaves);
    showSave();
}

void CloudSaveCount::showSave() {
    if (_saveText) _saveText->setText(std::to_string(save));
}

}  // namespace cs
