#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/cars/fitting.h"
#include "content/cars/shell.h"
#include "platform/core/data.h"

// A car is modelled in metres, with y = 0 on the road and z = 0 midway between the axles. Only its right half
// is described. data/cars/tervo.toml explains the file format.

namespace cs {

/// Every car stands on the same running gear; their overhangs, heights and widths set them apart.
namespace chassis {
inline constexpr float originHeight = 0.40f;  ///< Of the car's object above the road.
inline constexpr float halfTrack = 0.8f;
inline constexpr float halfWheelbase = 1.3f;
inline constexpr float wheelRadius = 0.34f;
}  // namespace chassis

/// The body below the windows.
struct BodyShape {
    /// The lines that run round the body, as shares of the way from the floor up to the belt.
    static constexpr std::array lines{0.0f, 0.16f, 0.44f, 0.52f, 0.86f, 1.0f};
    using PerLine = std::array<float, lines.size()>;

    /// A cross-section.
    struct Station {
        float z;
        float floor;
        float belt;  ///< Where the flank turns into the bonnet, the window sill or the boot lid.
        float top;   ///< On the centre line. Below the belt it makes a load bed.
        float halfWidth;
    };

    /// The nose or the tail.
    struct End {
        float sweep;  ///< How far the corners lie behind the middle.
        PerLine setback;
    };

    std::vector<Station> stations;  ///< From the nose to the tail.
    PerLine tuck;                   ///< How far each line lies inside the full width.
    End nose, tail;
    float archRadius;
    float flare;  ///< How far the arches stand out.
};

struct CabinShape {
    /// (z, y) along the centre line. The first stretch is the windscreen and the last the rear window.
    std::vector<Vec2> roof;
    float lean;                    ///< Metres inwards for each metre up.
    std::vector<Outline> windows;  ///< From the side. The roof rail and the belt trim them.
};

/// Something flat on the bodywork: a lamp, a grille, a seam, a stripe.
struct Decal {
    CarView view;
    std::vector<Outline> outlines;
    Finish finish;
};

/// All that is fixed to the bare body.
struct BodyKit {
    struct Wing {
        Vec2 at;  ///< (z, y) of the blade's middle.
        float halfSpan;
        float chord;
    };

    struct Scoop {
        float z;  ///< Of its mouth, on the bonnet or the roof.
        Vec3 size;
    };

    struct Exhaust {
        Vec2 at;  ///< From the rear.
        float radius;
    };

    struct Plate {
        float y;  ///< On the tail.
        std::string text;
    };

    std::vector<Decal> decals;  ///< Later ones lie on top.
    std::optional<Wing> wing;
    std::optional<Plate> plate;
    std::vector<Scoop> scoops;
    std::vector<Exhaust> exhausts;
    std::vector<Fitting> fittings;
    float splitter = 0;  ///< How far it juts from the nose.
    int diffuserFins = 0;
};

/// Which of the cockpit's three dashboards, steering wheels and pairs of seats a car has.
struct InteriorChoice {
    int dashboard = 0, steeringWheel = 0, seats = 0;
};

/// One model at one tuning level.
struct CarModel {
    std::string id;  ///< As in the catalogue.
    int level = 0;   ///< 0 stock, 1 tune1, 2 tune2.
    Color paint;
    InteriorChoice interior;
    BodyShape body;
    CabinShape cabin;
    BodyKit kit;
};

/// Throws `DataError`.
CarModel readCarModel(std::string id, int level, const Data& file);

}  // namespace cs
