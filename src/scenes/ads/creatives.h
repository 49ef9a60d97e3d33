#pragma once

namespace cs {

class Engine;

/// Gives the game's advertisements what they show: its own cars and modes. It can be called many times.
void supplyAdCreatives(Engine& engine);

}  // namespace cs
