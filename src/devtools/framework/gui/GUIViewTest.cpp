/*
 * Checks that a container draws its children in the order they were added, stays silent while
 * hidden, and keeps its sizes and scale as plain data. The leaf views append their names to one
 * shared vector, so each drawing test compares that vector with the expected sequence.
 */
#include "devtools/framework/gui/GUIView.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvane {
namespace {

// A leaf view that records its drawing.
class RecordingView : public GUIView {
public:
    RecordingView(std::string name, std::vector<std::string>& drawn) : name_(std::move(name)), drawn_(drawn) {}
    void OnGUI() override {
        if (Visible()) drawn_.push_back(name_);
    }

private:
    std::string name_;
    // A reference, so the vector must outlive the views that write into it.
    std::vector<std::string>& drawn_;
};

TEST(GUIViewDrawing, ChildrenDrawInTheOrderAddedAndNotWhileHidden) {
    std::vector<std::string> drawn;
    GUIView root;
    auto a = std::make_shared<RecordingView>("a", drawn);
    auto b = std::make_shared<RecordingView>("b", drawn);
    auto nested = std::make_shared<GUIView>();
    nested->AddChild(std::make_shared<RecordingView>("c", drawn));
    root.AddChild(b);
    root.AddChild(nested);
    root.AddChild(a);
    root.OnGUI();
    EXPECT_EQ(drawn, (std::vector<std::string>{"b", "c", "a"}));

    drawn.clear();
    root.Visible(false);
    root.OnGUI();
    EXPECT_TRUE(drawn.empty());

    root.Visible(true);
    root.RemoveChild(b);
    // b was added once, so this second removal names a view that is no longer a child and must
    // change nothing.
    root.RemoveChild(b);
    // Hiding the container silences c too, although c itself is still visible.
    nested->Visible(false);
    root.OnGUI();
    EXPECT_EQ(drawn, (std::vector<std::string>{"a"}));
}

TEST(GUIViewDrawing, SizesAddLayoutOptionsAndScaleSetsTheTransform) {
    GUIView view;
    EXPECT_EQ(view.transform(), Matrix4x4::identity());
    EXPECT_TRUE(view.Visible());
    view.Width(100);
    view.Width(120);
    view.Height(40);
    EXPECT_EQ(view.Width(), 120);
    EXPECT_EQ(view.layoutOptions(), (std::vector<GUILayoutOption>{GUILayoutOption::Width(100), GUILayoutOption::Width(120),
                                                                 GUILayoutOption::Height(40)}));
    EXPECT_EQ(&view.Scale(2), &view);
    EXPECT_EQ(view.transform(), Matrix4x4::Scale({2, 2, 1}));
    // The scale doubles x and y and leaves z alone, so (1, 2, 3) becomes (2, 4, 3).
    const Engine::Vector3 p = view.transform().MultiplyPoint({1, 2, 3});
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.z, 3);

    testkit::TestWorld world;
    view.End();
    EXPECT_TRUE(world.LogContains("GUIView.End is not implemented"));
}

}  // namespace
}  // namespace Norvane
