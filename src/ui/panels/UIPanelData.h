#pragma once
// Open data of panels. Every screen X has an XData derived from UIPanelData; the manager hands it
// to InitUI on the first open and to OnShow on every open.
//
//   UIMgr::OpenPanel<MailPanel>(UILevel::Level1, std::make_shared<MailPanelData>());
//   void MailPanel::InitUI(const UIDataPtr& data) {
//       mData = UIData::As<MailPanelData>(data);   // a new empty record when none or another type
//   }
#include <memory>

namespace Norvane {

// Marker of anything that can be passed as open data.
class IUIData {
public:
    virtual ~IUIData() = default;
};

class UIPanelData : public IUIData {
public:
    ~UIPanelData() override = default;
};

using UIDataPtr = std::shared_ptr<IUIData>;

namespace UIData {
// The data as a T, or a fresh default T when it is none or of another type.
template <class T>
std::shared_ptr<T> As(const UIDataPtr& data) {
    if (auto typed = std::dynamic_pointer_cast<T>(data)) return typed;
    return std::make_shared<T>();
}
}  // namespace UIData

}  // namespace Norvane
