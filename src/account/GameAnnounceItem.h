#pragma once
// One tab of the announcement board: the notice's label, white on the selected tab and grey on
// the others (whose buttons alone take clicks), and a badge while the notice is unread.
// Entry data: a `const Notice*`. Parts: btn_label, redpoint; the row's own button is itemBtn.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

struct Notice;

class GameAnnounceItem : public ItemDataView {
public:
    static constexpr const char* NAME = "GameAnnounceItem";

    Engine::Ref<Engine::Text> btn_label;
    Engine::Ref<Engine::GameObject> redpoint;

    std::string ComponentName() const override { return NAME; }
    void SetItemData(const std::any& data, int index, int curIdx) override;
    // Binds the parts (made plain where the template has none) and the row button.
    void InitItem() override;
    // Whether the notice has been shown (its read flag is 1).
    static bool IsRead(int noticeId);
};

}  // namespace Norvane
