#pragma once

#include <array>
#include <string_view>

namespace cs {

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

}  // namespace cs
