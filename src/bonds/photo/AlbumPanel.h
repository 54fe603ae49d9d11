#pragma once
// The album: the photos of the photo folder as thumbnails with their dates (non-square ones
// first, then square ones, each in folder listing order), filtered by character with the tabs
// of `charactors` (tab 0: all), counted as "<photos>/200". A thumbnail opens the viewer; the
// selection mode deletes the selected (visible and ticked) photos after a confirmation. The
// folder is the album: files whose name or content is no photo are not listed.
//
// Parts: charactors (TableGroup; a template that pairs no tabs has its child buttons taken as
// the tabs, in order), news (the area of the thumbnails, below the tabs) with the grids news/new
// (the screen-shaped photos, its cells reshaped to the screen) and news/old (the square ones)
// holding the templates news/new/new_photo_temple and news/old/old_photo_temple (AlbumPhotoView),
// photo_count (Text), select_all, delete, cancel, select (Buttons).
#include "bonds/photo/AlbumPanelData.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class AlbumPhotoView;
class TableGroup;

class AlbumPanel : public UIPanel {
public:
    static constexpr const char* NAME = "AlbumPanel";
    static constexpr int kTabSound = 2118;
    static constexpr int kDocDelete = 183;
    static constexpr int kDocConfirmDeleteMany = 248;
    static constexpr int kDocConfirm = 152;
    static constexpr int kDocCancel = 153;

    void UpdatePhotos();
    void UpdatePhotosDisplay();
    void UpdateButtonsState();

    void OnBack() { CloseSelf(true); }
    void OnTableClick(int index);
    void OnselectClick();
    void OncancelClick();
    void Onselect_allClick();
    void OndeleteClick();

    int maxPhoto = 200;
    int selectedCharactor = 0;
    std::string forder;
    std::vector<Engine::Ref<AlbumPhotoView>> photos;

    Engine::Text* photoCount() const;
    Engine::Button* deleteButton() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void FillGroup(AlbumPhotoView* templ, const std::vector<std::string>& files, bool square);
    void SetSelectionButtons(bool selecting);
    int SelectedCount() const;

    std::shared_ptr<AlbumPanelData> mData;
    Engine::Ref<TableGroup> charactors_;
    Engine::Ref<AlbumPhotoView> new_photo_temple_, old_photo_temple_;
    Engine::Ref<Engine::Text> photo_count_;
    Engine::Ref<Engine::Button> select_all_, delete_, cancel_, select_;
};

}  // namespace Norvane
