#pragma once

namespace cs {

class Scene;

void buildMenu(Scene& scene);

}  // namespace cs
