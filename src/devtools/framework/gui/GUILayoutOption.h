#pragma once
// A layout option of the immediate-mode interface: a fixed width or height for the next element.
namespace Norvane {

struct GUILayoutOption {
    enum class Type { Width, Height };
    Type type = Type::Width;
    float value = 0;
    static GUILayoutOption Width(float w) { return {Type::Width, w}; }
    static GUILayoutOption Height(float h) { return {Type::Height, h}; }
    bool operator==(const GUILayoutOption&) const = default;
};

}  // namespace Norvane
