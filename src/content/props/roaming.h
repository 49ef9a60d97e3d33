#pragma once

#include "content/modelling/mesh_builder.h"
#include "platform/core/random.h"

// What free roam adds to its island, beside the props of the districts. Origins are on the ground unless
// they say, and fronts look along +z.

namespace cs {

/// A gold coin on its edge, about 1.4 m across, round its middle.
Mesh buildCoin();
/// A faint column of gold light over a coin, for finding it from afar.
Mesh buildCoinBeacon();
/// Likewise, in any colour.
Mesh buildBeacon(Color color);

/// A wrapped sweet 2.7 m from end to end along x, round its middle, with two bands of `stripe`.
Mesh buildCandy(Color wrapper, Color stripe);

/// Fair-weather clouds and a storm cloud.
enum class CloudKind { Heap, Bank, Storm };
/// A cloud some 40 m across, round its middle, from what `random` draws. Its top is along +z, so that it
/// floats level when it is turned -90 degrees about the x axis.
Mesh buildCloud(CloudKind kind, Random random);

/// A man in a cap and a bright vest, waving.
Mesh buildGuide(Color shirt);

/// A round, knobbly boulder of that radius, round its middle.
Mesh buildBoulder(float radius, Color color);
/// A loose ball of dry twigs of that radius, round its middle.
Mesh buildTumbleweed(float radius);

}  // namespace cs
