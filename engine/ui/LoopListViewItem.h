#pragma once
// One row object of a recycling list (see LoopListView.h). The list puts one on every object it
// makes from an item template (the template may carry its own, with values); the owner's item
// builder gets it from LoopListView::NewListViewItem, fills it and hands it back.
//
// A row object lives as long as its list: when it scrolls out it is hidden and pooled under its
// template's name, and later handed out again for another index. What the owner keeps on it
// (the initialised flag, user data) stays across that reuse.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <any>
#include <string>

namespace Engine {

class ILoopListRowView;
class LoopListView;
class RectTransform;

class LoopListViewItem : public Component {
public:
    // The index the row shows; -1 while it is pooled. Set as soon as the row is handed out to
    // the builder for an index.
    int itemIndex() const { return itemIndex_; }
    // The name of the template the row was made from (its pool).
    const std::string& templateName() const { return templateName_; }
    // The list that made the row; null for a row that no list made.
    LoopListView* parentListView() const;
    RectTransform* rectTransform() const;

    // Whether the owner has run its one-time set-up on this row object.
    bool isInitHandlerCalled() const { return initHandlerCalled_; }
    void SetInitHandlerCalled(bool called) { initHandlerCalled_ = called; }

    // Owner data kept on the row object: a number (for instance the owning screen's sort order,
    // handed down to the row's effects) and any value.
    int userIntData() const { return userIntData_; }
    void SetUserIntData(int value) { userIntData_ = value; }
    const std::any& userObjectData() const { return userObjectData_; }
    void SetUserObjectData(std::any value) { userObjectData_ = std::move(value); }

    // Offset across the list: to the right in a vertical list, downwards in a horizontal one.
    float startPosOffset() const { return startPosOffset_; }
    void SetStartPosOffset(float offset);

    // The row's view: the one set here, else the first component on the row's own object that
    // implements ILoopListRowView; null when there is none. SetRowView(nullptr) goes back to the
    // look-up; a component that does not implement the interface is refused (logged).
    ILoopListRowView* rowView() const;
    void SetRowView(Component* view);

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    friend class LoopListView;
    enum class State { Free, HandedOut, Shown, Pooled };

    Ref<LoopListView> list_;
    std::string templateName_;
    int itemIndex_ = -1;
    bool initHandlerCalled_ = false;
    int userIntData_ = 0;
    std::any userObjectData_;
    float startPosOffset_ = 0;
    Ref<Component> rowView_;
    State state_ = State::Free;
    bool softPooled_ = false;  // back in the pool during a refresh, not yet told it left
};

}  // namespace Engine
