#pragma once

#include <optional>
#include <string>

#include "common/car_class.h"
#include "driving/vehicle/car_settings.h"
#include "platform/core/assets.h"
#include "platform/core/data.h"
#include "platform/core/list.h"

namespace cs {

class Engine;
class Store;

/// Something that the player can own and choose. Each is nothing but the presence of a key.
struct CatalogueItem {
    std::string ownershipKey;  ///< Empty if it is owned from the start.
    std::string selectionKey;
    std::optional<int> price;  ///< Nothing if it is not sold.
    std::string prize;         ///< Where it is won instead, such as "race_pass".

    bool owned(const Store& store) const;
    bool forSale(const Store& store) const { return price && !owned(store); }
};

/// One model at one tuning level.
struct CarVariant : CatalogueItem {
    std::string model;  ///< The model's id, which also names its body.
    int level = 0;      ///< 0 stock, 1 tune1, 2 tune2.
    int multiplayerId = 0;
    Asset<CarSettingsCreator> settings;
};

struct CatalogueModel {
    std::string id;
    std::string name;                  ///< As the player sees it.
    std::optional<CarClass> carClass;  ///< Nothing for event and unique cars.
    List<CarVariant> levels;           ///< Three, or one for a unique car.
    bool countsForLock = true;         ///< Whether owning it helps to open the next class.
};

struct WheelSet : CatalogueItem {
    std::string type;
};

/// Every car and wheel set: data/catalogue.toml.
struct Catalogue {
    /// Throws `DataError`.
    explicit Catalogue(const Data& file);

    List<CatalogueModel> models;
    /// Every level of every model, by multiplayer id. The first is the car that every player starts with.
    List<CarVariant> variants;
    List<WheelSet> wheels;  ///< The first is the stock set.

    // These throw `std::out_of_range` for an unknown id or type.
    const CatalogueModel& model(std::string_view id) const;
    const WheelSet& wheelSet(std::string_view type) const;

    // What the player drives: with nothing selected, the first of all. A restored save can have several
    // selected. Then the last car counts, and so never the default one, and the first wheel set.
    const CarVariant& chosenCar(const Store& store) const;
    const WheelSet& chosenWheels(const Store& store) const;

    void deselectCars(Store& store) const;
    void deselectWheels(Store& store) const;
    /// Leaves only the chosen car and wheel set selected, if they are.
    void dropSurplusSelections(Store& store) const;
};

Asset<Catalogue> catalogue(Engine& engine);

}  // namespace cs
