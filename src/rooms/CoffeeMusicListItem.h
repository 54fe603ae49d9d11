#pragma once
// One row of the coffee house's song list: the song's length, its name ("???" while locked), the
// selection mark on the current row, and the play-state picture (playing, playable, unknown).
// Parts below the row: selected, playStatus (Image), songName, songTime (Text), btn (the press
// area).
#include "rooms/CafeBGMModel.h"
#include "ui/widgets/ItemDataView.h"

#include <array>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CoffeeMusicListItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "CoffeeMusicListItem";
    static constexpr const char* kLockedName = "???";
    static constexpr std::array<const char*, 3> playStatusName{"Cafe_img_playing", "Cafe_img_Play02", "Cafe_img_unknown"};
    static constexpr std::array<const char*, 3> colorSetting{"#FFFFFF", "#3D3D3D", "#586366"};

    std::string ComponentName() const override { return TypeName; }
    void InitItem() override;
    // data: a CafeBGM row; curIdx: the playing song's index.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void RefreshItemData(int curIdx, const std::any& data) override;
    void Clear();

    CafeBGM song;
    Engine::Image* selected = nullptr;
    Engine::Image* playStatus = nullptr;
    Engine::Text* songName = nullptr;
    Engine::Text* songTime = nullptr;

private:
    void Bind();
    void Show(int curIdx);
};

}  // namespace Norvane
