#pragma once

#include "driving/vehicle/player_controller.h"
#include "frontend/menu/play_time.h"
#include "frontend/settings/effects.h"
#include "frontend/settings/sound.h"
#include "platform/net/net_behaviour.h"

namespace cs {

/// On every peer but its owner's, takes from a car what only its driver needs: the single-player controller,
/// the settings components, the play-time counter, and the named children (cameras, controls, cockpit).
class DisableOtherUIandCC : public net::NetBehaviour {
public:
    Ref<controllthecar> carController;
    // The play-time counter.
    Ref<nicknamevlobbi> unknownHernya;
    Ref<graphics> graphicSettings;
    Ref<sounds> soundSettings;
    List<std::string> objectNamesToDestroy{
        "CanvasINPUT",    "Main Camera",           "MiniMap Cam", "Canvas_View", "POST_PROCESSING_VOLUME",
        "CameraInterior", "Car-Interior-Standart", "Brain"};

private:
    void onStart() override;
};

/// A volume of a room's map that puts a car that falls or drives into it back at `_point`.
class MultplayerAutoRepair : public Component {
public:
    Ref<Object> _point;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace cs
