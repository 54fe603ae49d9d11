#pragma once
// The operations that method-call timeline clips may call, installed by code. A clip names an
// operation as "<full class name>.<operation>" ("Norvane.CGControl.EndPlay"); only operations
// registered here can be named, so content can call nothing else.
//
//   TimelineEventHandlers::Register<CGControl>("Norvane.CGControl", "EndPlay", &CGControl::EndPlay);
//   TimelineEventHandlers::Register<CGControl>("Norvane.CGControl", "ShowBlockLayer", &CGControl::ShowBlockLayer);
//
// A class is matched by the exact type of a component (a derived class registers its own
// operations). An operation takes no argument or one; its parameter kind decides how a clip's
// argument text is converted (Text, Float, Int, Bool, an enumeration as Int); a parameter of any
// other type is Unsupported and is never called. Registering a class and operation name twice
// keeps the first. Kept for the process (code registers the same operations every time).
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

namespace Engine {
class Component;
}

namespace Norvane {

class TimelineEventHandlers {
public:
    enum class ParamKind { None, Text, Float, Int, Bool, Enum, Unsupported };
    using Argument = std::variant<std::monostate, std::string, float, int, bool>;

    struct Operation {
        std::string name;
        ParamKind param = ParamKind::None;
        std::function<void(Engine::Component&, const Argument&)> call;
    };
    struct Class {
        std::string name;
        std::type_index type = typeid(void);
        std::vector<Operation> operations;
    };

    template <class T>
    static void Register(std::string_view className, std::string_view operation, void (T::*fn)()) {
        Add(className, typeid(T), {std::string(operation), ParamKind::None,
                                   [fn](Engine::Component& c, const Argument&) { (static_cast<T&>(c).*fn)(); }});
    }
    template <class T, class P>
    static void Register(std::string_view className, std::string_view operation, void (T::*fn)(P)) {
        using V = std::remove_cvref_t<P>;
        Operation op{std::string(operation), KindOf<V>(), {}};
        if constexpr (std::is_same_v<V, std::string>) {
            op.call = [fn](Engine::Component& c, const Argument& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); };
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, bool>) {
            op.call = [fn](Engine::Component& c, const Argument& a) { (static_cast<T&>(c).*fn)(std::get<V>(a)); };
        } else if constexpr (std::is_enum_v<V>) {
            op.call = [fn](Engine::Component& c, const Argument& a) {
                (static_cast<T&>(c).*fn)(static_cast<V>(std::get<int>(a)));
            };
        }
        Add(className, typeid(T), std::move(op));
    }

    // The registered class of that full name, or nullptr.
    static const Class* FindClass(std::string_view className);
    // Whether the component is exactly of the class.
    static bool IsOfClass(const Engine::Component& component, const Class& cls);

private:
    template <class V>
    static constexpr ParamKind KindOf() {
        if constexpr (std::is_same_v<V, std::string>) return ParamKind::Text;
        else if constexpr (std::is_same_v<V, float>) return ParamKind::Float;
        else if constexpr (std::is_same_v<V, int>) return ParamKind::Int;
        else if constexpr (std::is_same_v<V, bool>) return ParamKind::Bool;
        else if constexpr (std::is_enum_v<V>) return ParamKind::Enum;
        else return ParamKind::Unsupported;
    }
    static void Add(std::string_view className, std::type_index type, Operation operation);
};

}  // namespace Norvane
