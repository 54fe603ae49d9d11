#pragma once
// A view of the immediate-mode interface: it draws itself when OnGUI is called and may hold
// child views.
#include <memory>

namespace Norvane {

class IOnGUIView {
public:
    virtual ~IOnGUIView() = default;
    virtual bool Visible() const = 0;
    virtual void Visible(bool visible) = 0;
    virtual void AddChild(std::shared_ptr<IOnGUIView> view) = 0;
    virtual void RemoveChild(const std::shared_ptr<IOnGUIView>& view) = 0;
    virtual void OnGUI() = 0;
    virtual void End() = 0;
};

}  // namespace Norvane
