#pragma once
// How the coffee house moves on when a song ends: the same song again, a random other one, or the
// next in order. The values are the song list's mode tabs, in tab order.
namespace Norvane {

enum class CoffeeMusicPlayMode { SingleMode = 0, RandomMode = 1, SequenceMode = 2 };

}  // namespace Norvane
