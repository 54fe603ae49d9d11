#pragma once
// Why a connection to the game server could not be made: the time-out passed, the peer refused it
// (nothing listens there), or anything else (the name did not resolve, no route...).
namespace Norvane {

enum class ConnectFailure { None, TimedOut, Refused, Other };

}  // namespace Norvane
