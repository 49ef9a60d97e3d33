#pragma once

#include "platform/scene/object.h"

// What puts the selected car on show in the garage.

namespace cs {

class inmenufix;

struct CarEntry {
    std::string carKey;  ///< Its selection key.
    Template carObject;
    Ref<Object> carTransform;  ///< Where it is spawned.
    int multiplayerId = 0;
};

/// When it is created, spawns a preview of each of its cars that is selected.
class CarSpawner : public Component {
public:
    List<CarEntry> cars;
    Template _panel;
    Ref<inmenufix> _scr;  ///< Told if none is.

    void scan();
    /// Spawns that entry, which becomes the player's car online.
    void _Check(int id);
    /// Spawns `_panel`.
    void okay();

private:
    void onCreate() override { scan(); }
};

// One spawner for each tuning level.
class stockcustomizationplayer : public CarSpawner {};
class tune1customizationplayer : public CarSpawner {};
class tune2customizationplayer : public CarSpawner {};

/// Has the default car shown when none of the three spawners finds a selected one. Any other report of
/// nothing deletes the default car's key, which is harmless: with no key, that is the car everywhere.
class inmenufix : public Component {
public:
    int _tunes = 0;  ///< Reports so far. It is never reset, so the default is chosen at most once.
    Ref<CarSpawner> _spawnStock, _spawnTune1, _spawnTune2;

    /// Reports that a spawner has found nothing.
    void _count();
};

class CarDeleter : public Component {
public:
    /// Destroys every car preview.
    void _DeleteCars();
};

/// Shows the classic inventory's group of one tuning level, and hides the other two.
class showcars : public Component {
public:
    Ref<Object> _stock, _tune1, _tune2;

    void _Select_Stock() { show(_stock); }
    void _Select_Tune1() { show(_tune1); }
    void _Select_Tune2() { show(_tune2); }

private:
    void onStart() override;
    void show(Ref<Object> group);
};

}  // namespace cs
