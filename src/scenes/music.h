#pragma once

#include <array>
#include <string_view>

namespace cs {

class Object;
class Scene;

/// The game-wide player. It plays the normal playlist unless the scene asks for something else.
void addMusicPlayer(Scene& scene);

/// What the player can choose for the menus. The first is their playlist; the others are places' loops.
inline constexpr std::array menuMusicChoices{"radio", "beach", "sakura"};

/// Makes the scene one of the menus, which play what the player has chosen.
void addMenuMusic(Scene& scene);

/// Plays the loop of `place` instead of a playlist: for a run with nobody else on the road.
/// A place that has none gets the training loop.
void addMapMusic(Scene& scene, std::string_view place);

/// Plays the loop of whichever zone `car` has entered last instead of a playlist, beginning with that of
/// `firstZone`: an index of `tags::musicZones`.
void addZoneMusic(Object& car, int firstZone);

}  // namespace cs
