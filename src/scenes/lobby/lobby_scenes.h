#pragma once

namespace cs {

class Scene;

/// The map that a session drives on.
inline constexpr const char* lobbyMap = "port";

// The lobby flow: a lobby of sessions of four, a room before the start, then a drive on a map, each player in
// a car of his own.

/// The door to the flow: it holds the `App`, which outlives the flow's scenes and loads the session list.
void buildLobbyStart(Scene& scene);
/// The lobby's sessions, the way to start one, and what went wrong last time.
void buildLobbySessions(Scene& scene);
/// The players of the session, and the owner's Start.
void buildLobbyRoom(Scene& scene);
/// A free drive on a map, which every player of the session drives alone.
void buildLobbyMap(Scene& scene);

}  // namespace cs
