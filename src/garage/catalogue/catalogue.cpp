/*
 * Builds the list of cars, tuning levels and wheel sets from data, and works out from the store
 * which of them are selected. The constructor reads cars in file order and copies their levels
 * into one flat list, so a variant's position there equals its multiplayer id. Ownership and
 * selection live only as keys in the store: the choosing methods read them and the deselecting
 * ones erase them. The finished catalogue is fetched by name through the engine's assets.
 */
#include "garage/catalogue/catalogue.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/store/store.h"

namespace cs {

namespace {

std::optional<int> priceOf(const Data& item) {
    return item.has("price") ? std::optional(item["price"].integer(1)) : std::nullopt;
}

std::string prizeOf(const Data& item) {
    return item.has("prize") ? item["prize"].text() : "";
}

// The pair gives speed first and drift second, so 150 and 4 mean a _max_speed of 150 and a
// _drift_value of 4.
Asset<CarSettingsCreator> readSettings(const Data& pair) {
    const std::vector<Data> values = pair.items(2);
    return makeAsset(CarSettingsCreator{._drift_value = values[1].integer(1, 10),
                                        ._max_speed = values[0].integer(20, 190)});
}

CatalogueModel readModel(const Data& car, int firstMultiplayerId) {
    using enum CarClass;
    CatalogueModel model{car["id"].text(), car["name"].text()};
    if (car.has("class"))
        model.carClass = car["class"].choice<CarClass>({{"D", D}, {"C", C}, {"B", B}, {"A", A}, {"S", S}});
    model.countsForLock = !car.has("counts_for_lock") || car["counts_for_lock"].boolean();

    for (const Data& entry : car["levels"].items(1)) {
        // Taken before the push, so it is the index the new level will have.
        const int level = model.levels.count();
        // A level with a price carries no prize. One without a price takes the prize of the whole
        // car, which is empty if the car names none.
        const CatalogueItem item{entry.has("owned") ? entry["owned"].text() : "", entry["selected"].text(),
                                 priceOf(entry), entry.has("price") ? "" : prizeOf(car)};
        // With 4 variants already read, the levels get the ids 4, 5 and 6. Levels 1 and 2 both
        // read the tuned settings.
        model.levels.push_back({item, model.id, level, firstMultiplayerId + level,
                                readSettings(car[level == 0 ? "stock" : "tuned"])});
    }
    // A car with a class must have exactly three levels, one without may have three or one. Two
    // levels fail either way.
    if (model.levels.count() != 3 && (model.carClass || model.levels.count() != 1)) {
        car["levels"].fail("needs three entries, or one for a car of no class");
    }
    return model;
}

template <class Iterator>
const auto* firstSelected(Iterator first, Iterator last, const Store& store) {
    // The direction of the iterators decides which item wins when several are selected.
    const auto found =
        std::find_if(first, last, [&](const auto& item) { return store.has(item.selectionKey); });
    return found == last ? nullptr : &*found;
}

template <class Item>
void deselect(const List<Item>& items, Store& store, const Item* spared = nullptr) {
    for (const Item& item : items) {
        // Compares addresses, so the spared item must be an element of this very list and not a
        // copy.
        if (&item != spared) store.erase(item.selectionKey);
    }
}

}  // namespace

bool CatalogueItem::owned(const Store& store) const {
    return ownershipKey.empty() || store.has(ownershipKey);
}

Catalogue::Catalogue(const Data& file) {
    for (const Data& car : file["car"].items(1)) {
        // The number of variants is read before this car's levels are added, which makes it the id
        // of the car's first level.
        const CatalogueModel& added = models.emplace_back(readModel(car, variants.count()));
        variants.insert(variants.end(), added.levels.begin(), added.levels.end());
    }
    for (const Data& set : file["wheels"].items(1)) {
        const std::string type = set["type"].text();
        // The first set gets no ownership key and so counts as owned. A later set of type chrome
        // gets _wheel_chrome_bought.
        const std::string ownershipKey = wheels.empty() ? "" : fmt::format("_wheel_{}_bought", type);
        wheels.push_back({{ownershipKey, "wheel_" + type, priceOf(set), prizeOf(set)}, type});
    }
}

const CatalogueModel& Catalogue::model(std::string_view id) const {
    const auto found = std::ranges::find(models, id, &CatalogueModel::id);
    if (found == models.end()) throw std::out_of_range(fmt::format("the catalogue has no car '{}'", id));
    return *found;
}

const WheelSet& Catalogue::wheelSet(std::string_view type) const {
    const auto found = std::ranges::find(wheels, type, &WheelSet::type);
    if (found == wheels.end()) throw std::out_of_range(fmt::format("the catalogue has no wheels '{}'", type));
    return *found;
}

const CarVariant& Catalogue::chosenCar(const Store& store) const {
    const CarVariant* selected = firstSelected(variants.rbegin(), variants.rend(), store);
    return selected ? *selected : variants[0];
}

const WheelSet& Catalogue::chosenWheels(const Store& store) const {
    const WheelSet* selected = firstSelected(wheels.begin(), wheels.end(), store);
    return selected ? *selected : wheels[0];
}

void Catalogue::deselectCars(Store& store) const {
    deselect(variants, store);
}

void Catalogue::deselectWheels(Store& store) const {
    deselect(wheels, store);
}

void Catalogue::dropSurplusSelections(Store& store) const {
    // If nothing is selected, the spared item is the first one, and no key is written for it.
    deselect(variants, store, &chosenCar(store));
    deselect(wheels, store, &chosenWheels(store));
}

Asset<Catalogue> catalogue(Engine& engine) {
    return engine.assets().get<Catalogue>("catalogue",
                                          [&] { return Catalogue(engine.resources().data("catalogue")); });
}

}  // namespace cs
