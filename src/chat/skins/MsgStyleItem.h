#pragma once
// One bubble skin on the skin screen: its rarity frame ("itembg"), icon ("itemicon", native
// size), name ("itemname"), the selection frame ("itemcur", shown for the selected skin) and the
// state label ("itemstate": "Message_txt_Currentskin" for the skin in use,
// "Message_txt_notacquired" for one not owned, hidden otherwise), with the badge "RedPoint2" at
// (-26.2, -4.4) while the server marks the skin new. The click area is the Button on the item.
// Given no skin (data without a MessageSkin) the item is hidden.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <optional>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct MessageSkin;

class MsgStyleItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "MsgStyleItem";
    static constexpr const char* kBadge = "RedPoint2";
    static constexpr const char* kInUseSprite = "Message_txt_Currentskin";
    static constexpr const char* kNotOwnedSprite = "Message_txt_notacquired";

    static void RegisterType();
    std::string ComponentName() const override { return kTypeName; }
    // data: a MessageSkin, or nothing.
    void SetItemData(const std::any& data, int index, int curIdx) override;

    const MessageSkin* msgSkin() const;
    Engine::Image* itembg() const;
    Engine::Image* itemicon() const;
    Engine::Text* itemname() const;
    Engine::GameObject* itemcur() const;
    Engine::Image* itemstate() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<const MessageSkin> skin_;
    Engine::Ref<Engine::Image> itembg_;
    Engine::Ref<Engine::Image> itemicon_;
    Engine::Ref<Engine::Text> itemname_;
    Engine::Ref<Engine::Image> itemcur_;
    Engine::Ref<Engine::Image> itemstate_;
};

}  // namespace Norvane
