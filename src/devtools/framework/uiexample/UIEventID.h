#pragma once
// Framework messages of the UI walk-through (the UI block of the message ids, 3000 and up).
namespace Norvane::UIEventID {

enum class MenuPanel : int {
    ChangeMenuColor = 3001,  // tints the menu's background
};

}  // namespace Norvane::UIEventID
