#pragma once
// One row of the GM test screen's item search: "ID-{id} {name}" of an item row; a tap on the row
// reports a click without click data, the copy button (copyId) one with a marker as click data.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Norvane {

class SettingTestItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "Norvane.SettingTestItem";
    // The click data of the copy button.
    struct CopyMark {};

    Engine::Ref<Engine::Text> content;
    Engine::Ref<Engine::Button> copyId;

    // Makes the row's parts below `row` where they are missing.
    static SettingTestItem* MakeTemplate(Engine::GameObject* row);

    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void OnCopyIdClick();
    void Clear();
    std::string ComponentName() const override { return "SettingTestItem"; }

protected:
    void OnDestroy() override { Clear(); }
};

}  // namespace Norvane
