#pragma once
// One whisper of the whisper list (template "Prefabs/UI/Whisper/WhisperListItem"): its name
// ("whisperName"), description ("whisperDesc"), the item's rarity frame ("itemrare") and icon
// ("itemIcon"), an empty count ("itemNum"), its length ("whisperDuration", "mm:ss" of the table's
// time) and a new mark ("itemRedpoint") until it has been listened to.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <memory>

namespace SprotoType {
class WhisperData;
}

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class WhisperListItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "WhisperListItem";
    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }
    // Finds the row's parts (its button among them) before the owner wires the click.
    void InitItem() override;
    // Takes a std::shared_ptr<SprotoType::WhisperData>.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

    Engine::Text* whisperName() const;
    Engine::Text* whisperDuration() const;
    Engine::GameObject* itemRedpoint() const;

private:
    void Bind();
    Engine::Ref<Engine::Text> whisperName_, whisperDesc_, itemNum_, whisperDuration_;
    Engine::Ref<Engine::Image> itemrare_, itemIcon_;
    Engine::Ref<Engine::GameObject> itemRedpoint_;
};

}  // namespace Norvane
