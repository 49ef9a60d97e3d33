#pragma once

namespace cs {

class Scene;

void buildBoot(Scene& scene);

}  // namespace cs
