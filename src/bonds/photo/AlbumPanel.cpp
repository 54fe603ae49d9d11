/*
 * Shows the photo folder as two grids of thumbnails and lets the player view, filter or delete
 * them. UpdatePhotos rebuilds both grids from the file list and refills `photos`, the list that
 * the filter, the count and the selection all walk. Switching tabs just shows or hides views in
 * that list. What is selected is not stored in the panel: it is read from the thumbnails' ticks,
 * so hiding a thumbnail also takes it out of the selection. Deleting removes the files first and
 * then rebuilds everything from the folder.
 */
#include "bonds/photo/AlbumPanel.h"

#include "bonds/photo/AlbumPhotoView.h"
#include "bonds/photo/PhotoFile.h"
#include "bonds/photo/PhotoPanel.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <filesystem>

namespace Norvane {

NORVANE_REGISTER_PANEL(AlbumPanel)

void AlbumPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<AlbumPanelData>(data);
    if (!mData) mData = std::make_shared<AlbumPanelData>();
    Engine::GameObject* root = gameObject();
    charactors_ = PanelParts::Get<TableGroup>(root, "charactors");
    auto* grid = PanelParts::Get<Engine::GridLayoutGroup>(root, "news/new");
    new_photo_temple_ = PanelParts::Get<AlbumPhotoView>(root, "news/new/new_photo_temple");
    old_photo_temple_ = PanelParts::Get<AlbumPhotoView>(root, "news/old/old_photo_temple");
    photo_count_ = PanelParts::Get<Engine::Text>(root, "photo_count");
    select_all_ = PanelParts::Get<Engine::Button>(root, "select_all");
    delete_ = PanelParts::Get<Engine::Button>(root, "delete");
    cancel_ = PanelParts::Get<Engine::Button>(root, "cancel");
    select_ = PanelParts::Get<Engine::Button>(root, "select");
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBack(); }), transform());
    // The cells of the screen-shaped photos take the screen's shape.
    if (grid && Engine::Screen::width() > 0) {
        // The width stays and the height follows the screen ratio: a cell 200 wide on a 1080 x
        // 1920 screen becomes about 355.6 high. The width check above keeps the division from
        // meeting zero.
        const Engine::Vector2 cell = grid->cellSize();
        grid->SetCellSize({cell.x, cell.x * float(Engine::Screen::height()) / float(Engine::Screen::width())});
    }
    forder = PhotoFile::Folder();
    photos.clear();
    // The views have to exist before the first tab is chosen, because OnTableClick does not create
    // thumbnails, it filters those already in `photos`.
    UpdatePhotos();
    if (TableGroup* tabs = charactors_.Get()) {
        tabs->PairChildTabs();
        tabs->InitChild(0, [this](int index) { OnTableClick(index); });
        tabs->OnTableClick(0);
    } else {
        OnTableClick(0);
    }
    SetSelectionButtons(false);
}

void AlbumPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(select_.Get(), this, [this] { OnselectClick(); });
    UIInput::AddOnClickEvent(cancel_.Get(), this, [this] { OncancelClick(); });
    UIInput::AddOnClickEvent(select_all_.Get(), this, [this] { Onselect_allClick(); });
    UIInput::AddOnClickEvent(delete_.Get(), this, [this] { OndeleteClick(); });
}

void AlbumPanel::ClearUIComponents() {
    photos.clear();
    charactors_ = nullptr;
    new_photo_temple_ = old_photo_temple_ = nullptr;
    photo_count_ = nullptr;
    select_all_ = delete_ = cancel_ = select_ = nullptr;
}

// Gets the full file list for either grid and sorts by shape only after loading, since the shape
// is known from the picture alone. A 1080 x 1920 photo is kept by the call with `square` false and
// dropped by the one with `square` true. Each file is therefore loaded once per grid.
void AlbumPanel::FillGroup(AlbumPhotoView* templ, const std::vector<std::string>& files, bool square) {
    if (!templ) return;
    UIRows::FillGroupView<AlbumPhotoView>(
        templ, static_cast<int>(files.size()), [&](int i, AlbumPhotoView* view) {
            // After a failed Init the view has already destroyed its own object, so it must not be
            // touched again.
            if (!view->Init(files[static_cast<std::size_t>(i)])) return;
            const bool isSquare = view->picture->width() == view->picture->height();
            if (isSquare != square) {
                view->gameObject()->SetActive(false);
                Engine::Destroy(view->gameObject());
                return;
            }
            // The click handler goes through a Ref and checks it, so a click that arrives after
            // the thumbnail is gone does nothing.
            Engine::Ref<AlbumPhotoView> ref(view);
            UIInput::AddOnClickEvent(view->button(), this, [ref] {
                AlbumPhotoView* v = ref.Get();
                if (!v) return;
                auto open = std::make_shared<PhotoPanelData>();
                open->date = v->date() ? v->date()->text() : std::string();
                open->path = v->path;
                open->texture = v->picture;
                open->charIdx = v->charIdx;
                UIMgr::OpenPanel<PhotoPanel>(UILevel::Level2, open);
            });
            view->onSelectionChanged = [this] { UpdateButtonsState(); };
            if (view->cover()) view->cover()->SetActive(false);
            PanelParts::SetShown(view->selected(), false);
            // Reached by accepted views alone, which makes the size of `photos` the number of
            // photos shown in the count.
            photos.emplace_back(view);
        });
}

void AlbumPanel::UpdatePhotos() {
    photos.clear();
    const std::vector<std::string> files = PhotoFile::List();
    FillGroup(new_photo_temple_.Get(), files, false);
    FillGroup(old_photo_temple_.Get(), files, true);
    if (Engine::Text* count = photo_count_.Get())
        count->SetText(std::to_string(photos.size()) + "/" + std::to_string(maxPhoto));
    // The new views start out unfiltered; this applies the tab that was already chosen, so a
    // rebuild after a delete stays on the same character.
    UpdatePhotosDisplay();
    UpdateButtonsState();
}

// The tab index is compared directly with the character index from the file name, so the tabs must
// be in that order: tab 3 shows photos whose charIdx is 3.
void AlbumPanel::UpdatePhotosDisplay() {
    for (const auto& ref : photos)
        if (AlbumPhotoView* v = ref.Get()) v->gameObject()->SetActive(selectedCharactor == 0 || selectedCharactor == v->charIdx);
}

// Counts ticks that are visible on screen. With five ticked photos, two of them hidden by the
// current tab, the result is 3.
int AlbumPanel::SelectedCount() const {
    int n = 0;
    for (const auto& ref : photos)
        if (AlbumPhotoView* v = ref.Get(); v && v->IsSelected()) ++n;
    return n;
}

void AlbumPanel::UpdateButtonsState() {
    if (Engine::Button* del = delete_.Get()) del->SetInteractable(SelectedCount() > 0);
}

void AlbumPanel::OnTableClick(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound);
    selectedCharactor = index;
    UpdatePhotosDisplay();
}

void AlbumPanel::SetSelectionButtons(bool selecting) {
    PanelParts::SetShown(select_all_.Get(), selecting);
    PanelParts::SetShown(delete_.Get(), selecting);
    PanelParts::SetShown(cancel_.Get(), selecting);
    PanelParts::SetShown(select_.Get(), !selecting);
}

void AlbumPanel::OnselectClick() {
    for (const auto& ref : photos)
        if (AlbumPhotoView* v = ref.Get()) {
            PanelParts::SetShown(v->selected(), true);
            // Ticks left from an earlier round are cleared, as cancelling hides the tick's parent
            // button without resetting the tick itself.
            v->Select(false);
        }
    SetSelectionButtons(true);
}

void AlbumPanel::OncancelClick() {
    for (const auto& ref : photos)
        if (AlbumPhotoView* v = ref.Get()) PanelParts::SetShown(v->selected(), false);
    SetSelectionButtons(false);
}

// Photos hidden by the tab are ticked too, but they count as selected only once a tab shows them.
// Select does not run onSelectionChanged, so the delete button is refreshed here.
void AlbumPanel::Onselect_allClick() {
    for (const auto& ref : photos)
        if (AlbumPhotoView* v = ref.Get()) v->Select(true);
    UpdateButtonsState();
}

void AlbumPanel::OndeleteClick() {
    const DocModel& doc = DocModel::Instance();
    // The dialog can outlive the panel, so its callback holds a Ref and gives up when the panel is
    // gone.
    Engine::Ref<AlbumPanel> self(this);
    MessageBox::ShowWithCancel(doc.GetDocContentById(kDocDelete), doc.GetDocFormatById(kDocConfirmDeleteMany, SelectedCount()),
                               doc.GetDocContentById(kDocConfirm), doc.GetDocContentById(kDocCancel),
                               [self](MsgBoxBtnType button) {
                                   AlbumPanel* p = self.Get();
                                   if (!p || button != MsgBoxBtnType::OK) return;
                                   // The selection is read again on confirmation, and the paths
                                   // are copied out before anything is removed or the views are
                                   // rebuilt.
                                   std::vector<std::string> doomed;
                                   for (const auto& ref : p->photos)
                                       if (AlbumPhotoView* v = ref.Get(); v && v->IsSelected()) doomed.push_back(v->path);
                                   std::error_code ec;
                                   // With the error code overload a file that cannot be removed
                                   // raises no exception, and the loop goes on to the next one.
                                   for (const auto& path : doomed) std::filesystem::remove(path, ec);
                                   p->UpdatePhotos();
                                   p->SetSelectionButtons(false);
                               });
}

Engine::Text* AlbumPanel::photoCount() const { return photo_count_.Get(); }
Engine::Button* AlbumPanel::deleteButton() const { return delete_.Get(); }

}  // namespace Norvane
