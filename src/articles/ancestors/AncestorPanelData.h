#pragma once
// Open data of the family tree: the character whose tree is shown, and what the opener does
// when the tree is left by its back or home button (the card collection holds its family-tree
// button while the tree goes).
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class AncestorPanelData : public UIPanelData {
public:
    int chrId = 1;
    std::function<void()> leaving;
};

}  // namespace Norvane
