#pragma once

namespace cs {

class Scene;

/// The police hunt the player round the island's airport, until the player gets away or is arrested.
void buildPoliceChase(Scene& scene);

}  // namespace cs
