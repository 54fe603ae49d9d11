#pragma once
// The stage positions of a standing-picture dialogue's speakers.
namespace Norvane {

enum class SPDialogPosition { LEFT = 0, MIDDLE = 1, RIGHT = 2, FRONT = 3, NONE = 4 };

}  // namespace Norvane
