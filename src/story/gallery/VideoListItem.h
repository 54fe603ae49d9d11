#pragma once
// One row of the replay gallery: the dialogue's name, the character's badge with the name (only
// for characters 1 to 4) and the row background ("Lovers_img_listbg" for a lovers' dialogue,
// else "Video_img_listbg").
//
// Parts by path: "bgimg", "videoName", "role" (the badge) with "role/rolename".
#include "ui/widgets/ItemDataView.h"

#include <memory>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class SPDialogData;
}

namespace Norvane {

struct SPDialogue;

class VideoListItem : public ItemDataView {
public:
    static constexpr const char* kName = "VideoListItem";
    static constexpr const char* kListBg = "Video_img_listbg";
    static constexpr const char* kLoversBg = "Lovers_img_listbg";

    std::shared_ptr<SprotoType::SPDialogData> _SPData;
    const SPDialogue* _Sp = nullptr;
    Engine::Ref<Engine::Image> bgimg, role;
    Engine::Ref<Engine::Text> videoName, rolename;

    // The row's own button reports the taps.
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    std::string ComponentName() const override { return kName; }
    void Clear();

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
