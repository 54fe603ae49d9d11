#pragma once
// One row of the room's object bar: the object's icon, the ready bubble effect while it can be
// used (or while the room's character is away), else a faded icon with the time left of its
// cool-down. A tap pans the room to the object's button (PlayerRoomPanel::MoveCamera(jumpTo - 1)).
// Parts: img, imgbg, tips, tipsbg, desc.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace SprotoType {
class RoomGoodsData;
}

namespace Norvane {

class PlayerRoomPanel;
struct RoomGoods;

class RoomItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "RoomItem";
    static constexpr const char* kReadyEffect = "Effect_Room_BubbleTips";

    void SetData(std::shared_ptr<SprotoType::RoomGoodsData> record, PlayerRoomPanel* panel);
    void OnBtnClick();
    bool ready() const { return ready_; }
    const std::shared_ptr<SprotoType::RoomGoodsData>& record() const { return record_; }
    void Clear();
    void Bind();

protected:
    void Awake() override { Bind(); }
    void Update() override;

private:
    void RefreshDesc();

    Engine::Ref<Engine::Button> clickBtn;
    Engine::Ref<Engine::Image> img, imgbg, tipsbg;
    Engine::Ref<Engine::GameObject> tips;
    Engine::Ref<Engine::Text> desc;
    std::shared_ptr<SprotoType::RoomGoodsData> record_;
    const RoomGoods* row_ = nullptr;
    Engine::Ref<PlayerRoomPanel> panel_;
    bool ready_ = false;
    bool bound_ = false;
    double nextRefresh_ = 0;
};

}  // namespace Norvane
