#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// The Halloween night yard: a quest played on foot against the clock.

namespace cs {

/// The level's controller, on the player. It runs the clock, reads what the player looks at, and carries
/// out the quest's steps, which the prompts' buttons call.
class RandomSpawnItemsInEvent : public Component {
public:
    int rayDistance = 10;                   ///< Metres.
    std::vector<Ref<Object>> _fuel;         ///< The fuel-can spots, three of them.
    std::vector<Ref<Object>> _electricity;  ///< The electric-panel spots, four of them.
    int timeSinceLastIncrementInSeconds = 0;
    int incrementIntervalInSeconds = 300;
    Ref<Text> time;
    int timeLeftInSeconds = 0;
    Ref<Object> _hotRod;  ///< The monster that comes out at time-out.
    Ref<Object> _LosePanel;
    Ref<Object> Handfuel;
    bool _isHasGotFuel = false, _isFuelFilled = false, _isKeyHasGot = false;
    Ref<Collider> _crane_collider1, _crane_collider2, _crane_collider3, _crane_collider4;
    Ref<Collider> _guide_collider;
    Ref<Object> _guide_arrow, _fuel_arrow1, _fuel_arrow2, _fuel_arrow3;
    Ref<Object> _crane_arrow1, _crane_arrow2, _crane_arrow3, _crane_arrow4;
    Ref<Object> _crane_arrow11, _crane_arrow21, _crane_arrow31, _crane_arrow41;
    Ref<Object> _key;
    Ref<Object> _guide0, _guideStory, _button_get_fuel, _wires, _keyGet, _wires_task, _fill_the_fuel, _win;
    Ref<Object> _guide1, _guide2, _guide3, _guide4, _guide5, _guide6;
    Ref<Object> Arrow_Car;
    int GamePlay_2 = 0;
    Ref<Object> _Dark;

    /// Where the look ray starts and points; the controller's own object if unset.
    Ref<Object> eye;

    void _Get_Guide();
    void _Get_Fuel_Can();
    void _Get_Electricity();
    void _Fix_Wires();
    void _Fill_fuel();
    void _Get_Key();
    void _Win();

    /// Switches on the prompt that looking at an object of this name calls for.
    void lookAt(const std::string& name);
    /// Whether the run has ended, won or lost: the steps then do nothing.
    bool over() const;

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void onUpdate() override;
    void count();
    void showTime();
    /// Adds a step's time cost, once per step.
    void spend(int seconds);
    std::array<Ref<Collider>, 4> craneColliders() const;

    bool won_ = false;
    std::array<bool, 7> done_{};  ///< Which steps have run, so that none runs twice.
};

/// Picks one of the wiring puzzle's layouts.
class RandomWires : public Component {
public:
    std::vector<Ref<Object>> _types;

private:
    void onEnable() override;
};

/// The wiring puzzle: pick a colour, then press its socket.
class WireSettings : public Component {
public:
    Ref<Object> _yellow_wire, _blue_wire, _pink_wire;
    Ref<Object> _checkmark_yellow, _checkmark_blue, _checkmark_pink;
    bool _isYellowSelected = false, _isBlueSelected = false, _isPinkSelected = false;
    bool _isYellowFixed = false, _isBlueFixed = false, _isPinkFixed = false;
    Ref<Button> _Fix;
    Ref<AudioSource> _src;
    Asset<AudioClip> _clip;

    void _Select_Yellow();
    void _Select_Blue();
    void _Select_Pink();
    void _Check_Yellow();
    void _Check_Blue();
    void _Check_Pink();
    void _PlaySFX();

private:
    struct Wire {
        bool& selected;
        bool& fixed;
        Ref<Object>& repaired;
        Ref<Object>& checkmark;
    };

    void onStart() override;
    std::array<Wire, 3> wires();
    void select(int colour);
    void check(int colour);
    void updateFix();
};

/// Shows the lose panel when an enemy reaches its object.
class RegGhost : public Component {
public:
    Ref<Object> _LosePanel;

    void onTriggerEnter(Collider& other) override;
};

/// Turns towards the player and comes straight at him.
class LookForPlayerWatsUp : public Component {
public:
    Ref<Object> player;
    int _speed = 5;  ///< Metres a second, and the turning weight per second.
    Asset<AudioClip> spawnSound;
    Ref<AudioSource> audioSource;

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace cs
