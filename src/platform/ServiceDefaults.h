#pragma once

// What the app and the room service agree on without being told.
namespace ServiceDefaults {

// The game's identifier on the service: "torvane", a hyphen and 22 lowercase letters and digits.
inline constexpr char GameId[] = "torvane-8c1f4e2a9b7d3065e1af42";
// The one connection the service offers.
inline constexpr char ConnectionName[] = "public";
// The lobby: the one room of type "hall".
inline constexpr char HallId[] = "Torvane";
inline constexpr char HallType[] = "hall";
inline constexpr char GameType[] = "game";
// Where a local service listens.
inline constexpr char ListenHost[] = "127.0.0.1";
inline constexpr int ListenPort = 7350;
inline constexpr char Address[] = "ws://127.0.0.1:7350";
// Characters of a user's name or nick: what a row of the lobby's list shows on a phone, and where
// the name inputs stop. The service cuts longer ones, the app cuts what another service sends.
inline constexpr int NickLength = 24;
// Characters of one chat line, where the chat inputs stop and the service cuts.
inline constexpr int ChatLength = 300;

} // namespace ServiceDefaults
