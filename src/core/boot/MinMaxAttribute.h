#pragma once
// Marks a float range field for the scene editor: the range's limits (MaxLimit 1 unless given)
// and whether the editor shows the range and its current values. Nothing at run time reads it.
namespace Norvane {

struct MinMaxAttribute {
    float MinLimit = 0;
    float MaxLimit = 1;
    bool ShowEditRange = false;
    bool ShowDebugValues = false;

    constexpr explicit MinMaxAttribute(int min, int max = 1)
        : MinLimit(static_cast<float>(min)), MaxLimit(static_cast<float>(max)) {}
};

}  // namespace Norvane
