#pragma once
// Bases of the sub-widgets of panels: their manager is the UI root, so their bus listeners are
// removed with them like a panel's. UIElement reports the widget kind Element, UIComponent the
// kind Component.
#include "ui/panels/QBehaviour.h"
#include "ui/widgets/IUIMark.h"

#include <string>

namespace Norvane {

class UIElement : public QBehaviour, public IUIMark {
public:
    UIMarkType GetUIMarkType() const override { return UIMarkType::Element; }
    // The class name without namespaces.
    std::string ComponentName() const override;
    Engine::Transform* Transform() const override { return transform(); }

protected:
    void SetupMgr() override;
};

class UIComponent : public UIElement {
public:
    UIMarkType GetUIMarkType() const override { return UIMarkType::Component; }
};

}  // namespace Norvane
