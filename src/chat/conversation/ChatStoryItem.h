#pragma once
// One topic row of the topic chooser (template "ChatStoryItem"): the topic's name ("storyDesc"),
// its kind icon ("type": story-card, event or daily topic), the lover background ("loverbg"),
// the chosen look ("disableImg") and the new mark ("newTips", the topic's badge). The chosen row's
// button is disabled.
#include "engine/Ref.h"
#include "tables/ArticleAttrModel.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Dialogue;

class ChatStoryItem : public ItemDataView {
public:
    std::string ComponentName() const override { return "ChatStoryItem"; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void OnRecycle() override;
    void Clear();

    // The topic's dialogue id, -1 for a row without one.
    int DlgId() const;
    const DialogueInfo& info() const { return _DialogueInfo; }
    Engine::Text* storyDesc() const;
    Engine::Image* type() const;
    Engine::GameObject* loverbg() const;
    Engine::GameObject* disableImg() const;
    Engine::GameObject* newTips() const;

private:
    void Bind();
    DialogueInfo _DialogueInfo;
    const Dialogue* _Dialogue = nullptr;
    Engine::Ref<Engine::Text> storyDesc_;
    Engine::Ref<Engine::Image> type_;
    Engine::Ref<Engine::GameObject> loverbg_, disableImg_, newTips_;
};

}  // namespace Norvane
