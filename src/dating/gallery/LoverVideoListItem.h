#pragma once
// One entry of the date replay gallery: the date scene's name and text, its rare mark, and for a
// scene not yet played the lock plate with how to get it (the plate grows with its text).
//
// Parts below the row: videoName, videoDesc (Text), itemRare, itemlock with itemlockicon and
// itemgetway (Text), btn (the press area).
#include "ui/widgets/ItemDataView.h"

#include "dating/tables/DateEventModel.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

struct SPDialogue;

class LoverVideoListItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "LoverVideoListItem";
    static constexpr float kPlateMinWidth = 245.f, kPlatePadding = 80.f;
    static constexpr const char* kGainPrefix = "获取途径：";

    std::string ComponentName() const override { return TypeName; }
    void InitItem() override;
    // data: a DateEvent row.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

    DateEvent _DateEvent;
    const SPDialogue* _spDlg = nullptr;
    Engine::Text* videoName = nullptr;
    Engine::Text* videoDesc = nullptr;
    Engine::GameObject* itemRare = nullptr;
    Engine::RectTransform* itemlock = nullptr;
    Engine::GameObject* itemlockicon = nullptr;
    Engine::Text* itemgetway = nullptr;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
};

}  // namespace Norvane
