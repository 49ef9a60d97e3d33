/*
 * Multiplies light into the vertex colours of matte surfaces and marks those surfaces unlit,
 * leaving the other surfaces' shading as it was.
 */
#include "content/modelling/baking.h"

#include <span>

namespace cs {

Mesh baked(Mesh mesh, const Lighting& lighting) {
    std::vector<bool> done(mesh.vertices.size());
    for (Mesh::Surface& surface : mesh.surfaces) {
        if (surface.material.shading != Material::Shading::Matte) continue;
        surface.material.shading = Material::Shading::Unlit;
        for (const std::uint32_t index :
             std::span(mesh.indices).subspan(surface.firstIndex, surface.indexCount)) {
            // Triangles share vertices through the indices, and a second visit would multiply the
            // light in twice.
            if (done[index]) continue;
            done[index] = true;
            Mesh::Vertex& vertex = mesh.vertices[index];
            vertex.color = vertex.color.unpacked() * lighting(vertex.position, vertex.normal);
        }
    }
    return mesh;
}

}  // namespace cs
