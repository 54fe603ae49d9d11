#pragma once
// Named properties of components, for templates and copies.
//
// A component lists its serialisable values once, in VisitProperties:
//
//     void Image::VisitProperties(PropertyVisitor& v) {
//         v.Field("sprite", sprite_);
//         v.Field("color", color_);
//         v.Field("raycastTarget", raycastTarget_);
//     }
//
// A template loader visits with a reader (it fills the fields that the template names and leaves
// the rest), Instantiate copies a live object by visiting the source with a writer and the copy
// with a reader, and tools can list the values. Enumerations travel as int (v.Enum("type", type_)).
// After a reader has run, the loader calls OnPropertiesChanged() so a component can recompute
// what it derives from its values.
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class PropertyVisitor {
public:
    virtual ~PropertyVisitor() = default;
    // True when the visitor writes into the fields (a template or copy being applied).
    virtual bool reading() const = 0;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, std::int64_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector2& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Vector4& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, Rect& value) = 0;
    virtual void Field(std::string_view name, std::vector<int>& value) = 0;
    virtual void Field(std::string_view name, std::vector<float>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;

    template <class E>
    void Enum(std::string_view name, E& value) {
        static_assert(std::is_enum_v<E>, "Enum needs an enumeration");
        int v = static_cast<int>(value);
        Field(name, v);
        if (reading()) value = static_cast<E>(v);
    }
};

}  // namespace Engine
