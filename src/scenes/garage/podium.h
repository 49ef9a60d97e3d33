#pragma once

#include "garage/catalogue/catalogue.h"
#include "platform/scene/object.h"

namespace cs {

class Podium;

/// Asks for a car or a wheel set to be on show, for as long as it is enabled. Of several, the one enabled
/// last has its way, so the inventory can show a car over the player's own and leave that as it was.
class Exhibit : public Component {
public:
    explicit Exhibit(CarVariant car) : car(std::move(car)) {}
    explicit Exhibit(const WheelSet& wheels) : wheelType(wheels.type) {}

    const std::optional<CarVariant> car;
    const std::optional<std::string> wheelType;

private:
    void onEnable() override;
    void onDisable() override;

    Ref<Podium> podium_;
};

/// Stands one car on its object, as the exhibits ask. Only that car's meshes are held.
class Podium : public Component {
private:
    friend class Exhibit;

    void onStart() override { onUpdate(); }
    void onUpdate() override;

    List<Ref<Exhibit>> exhibits_;
    bool stale_ = false;
    Ref<Object> shown_;
};

}  // namespace cs
