#pragma once
// A container view of the immediate-mode interface: while visible, OnGUI draws its children in
// the order they were added; hidden, it draws nothing. It keeps a transform, a size and the
// layout options of its size (every Width or Height set adds one more) for the views built on it,
// but applies none of them itself. Nothing is drawn on this platform: a view's OnGUI is a call
// that its own code (or a test) records.
#include "devtools/framework/gui/GUILayoutOption.h"
#include "devtools/framework/gui/IOnGUIView.h"
#include "devtools/framework/gui/Matrix4x4.h"

#include <memory>
#include <vector>

namespace Norvane {

class GUIView : public IOnGUIView {
public:
    bool Visible() const override { return mVisible; }
    void Visible(bool visible) override { mVisible = visible; }

    float Width() const { return mWidth; }
    void Width(float width);
    float Height() const { return mHeight; }
    void Height(float height);
    // The transform becomes the scale (scale, scale, 1).
    GUIView& Scale(float scale);

    void AddChild(std::shared_ptr<IOnGUIView> view) override;
    void RemoveChild(const std::shared_ptr<IOnGUIView>& view) override;
    void OnGUI() override;
    // Not implemented by this view: logged as an error.
    void End() override;

    const Matrix4x4& transform() const { return mTransform; }
    const std::vector<GUILayoutOption>& layoutOptions() const { return mLayoutOptions; }
    const std::vector<std::shared_ptr<IOnGUIView>>& children() const { return mChildren; }

private:
    Matrix4x4 mTransform = Matrix4x4::identity();
    float mWidth = 0;
    float mHeight = 0;
    std::vector<GUILayoutOption> mLayoutOptions;
    std::vector<std::shared_ptr<IOnGUIView>> mChildren;
    bool mVisible = true;
};

}  // namespace Norvane
