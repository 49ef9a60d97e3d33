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

/// Every car drives on the same running gear, wherever its wheels are drawn.
namespace chassis {
inline constexpr float originHeight = 0.40f;  ///< Of the car's object above the road.
inline constexpr float halfTrack = 0.8f;
inline constexpr float halfWheelbase = 1.3f;
inline constexpr float wheelRadius = 0.34f;
}  // namespace chassis

/// Where a pair of wheels is drawn.
struct Axle {
    float z;
    float wheelRadius;
};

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
    float halfWheelbase;
    std::array<float, 2> wheelRadii{chassis::wheelRadius, chassis::wheelRadius};  ///< Front and rear.
    /// For a body with no arches: how far from the centre line the outer faces of the tyres lie.
    std::optional<float> openWheels{};
    float archRadius = 0;
    float flare = 0;  ///< How far the arches stand out.
    float drop = 0;   ///< How far it is lowered over its wheels.

    std::array<Axle, 2> axles() const {
        return {{{halfWheelbase, wheelRadii[0]}, {-halfWheelbase, wheelRadii[1]}}};
    }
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
        enum class Style { Posts, Hoop, Ducktail, Race, Double };

        Style style;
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

    std::vector<Decal> paintwork{};  ///< Stripes or a livery, under the decals and clear of the windows.
    std::vector<Decal> decals{};     ///< Later ones lie on top.
    std::optional<Wing> wing{};
    std::optional<Plate> plate{};
    std::vector<Scoop> scoops{};
    std::vector<Exhaust> exhausts{};
    std::vector<Fitting> fittings{};
    float splitter = 0;           ///< How far it juts from the nose, and the skirts from the sills.
    Finish lip = finishes::trim;  ///< Of the splitter and the skirts.
    int diffuserFins = 0;
};

/// Which of the cockpit's three dashboards, steering wheels and pairs of seats a car has.
struct InteriorChoice {
    static constexpr int raciest = 2;

    int dashboard = 0, steeringWheel = 0, seats = 0;
};

struct Palette {
    Color paint;
    Color second, third;  ///< Of stripes and liveries.
};

/// One model at one tuning level.
struct CarModel {
    std::string id;  ///< As in the catalogue.
    int level = 0;   ///< 0 stock, 1 tune1, 2 tune2.
    Palette palette;
    InteriorChoice interior;
    BodyShape body;
    CabinShape cabin;
    BodyKit kit{};
};

/// `resources` has the file that it builds on, if any, and the shared drawings. Throws `DataError`.
CarModel readCarModel(std::string id, int level, const Data& file, Resources& resources);

}  // namespace cs
