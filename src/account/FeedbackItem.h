#pragma once
// One topic of the feedback board: its title, state (as a number) and time.
// Entry data: a `const HttpProtoco::feedback_topics_data*`. Parts: titleText, stateText, timeText.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Text;
}

namespace Norvane {

class FeedbackItem : public ItemDataView {
public:
    static constexpr const char* NAME = "FeedbackItem";

    Engine::Ref<Engine::Text> titleText, stateText, timeText;

    std::string ComponentName() const override { return NAME; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    // Drops the part references.
    void Clear();
};

}  // namespace Norvane
