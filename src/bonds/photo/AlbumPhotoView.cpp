/*
 * Binds one thumbnail to a photo file and keeps its tick state. Init must succeed before the view
 * is used: it looks up the parts, reads date and character from the file name, loads the picture
 * and wires the tick button. The state lives in the tick object's active flag, which Select writes
 * and IsSelected reads.
 */
#include "bonds/photo/AlbumPhotoView.h"

#include "bonds/photo/PhotoFile.h"
#include "engine/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <filesystem>

namespace Norvane {

void AlbumPhotoView::Bind() {
    Engine::GameObject* root = gameObject();
    photo_ = PanelParts::Get<Engine::Image>(root, "photo");
    date_ = PanelParts::Get<Engine::Text>(root, "date");
    button_ = PanelParts::Get<Engine::Button>(root, "button");
    cover_ = PanelParts::Get<Engine::GameObject>(root, "cover");
    selected_ = PanelParts::Get<Engine::Button>(root, "selected");
    selected_icon_ = PanelParts::Get<Engine::GameObject>(root, "selected/selected_icon");
}

bool AlbumPhotoView::Init(const std::string& file) {
    Bind();
    path = file;
    PhotoTime date;
    // The name is checked first, so a file with a foreign name is never opened as an image.
    const bool named = PhotoFile::DecodeFilename(std::filesystem::path(file).filename().string(), date, charIdx);
    auto loaded = std::make_shared<Engine::Texture2D>(0, 0);
    if (!named || !loaded->LoadImageFile(file)) {
        gameObject()->SetActive(false);
        Engine::Destroy(gameObject());
        return false;
    }
    picture = loaded;
    if (Engine::Image* p = photo_.Get())
        p->SetSprite(picture, {0, 0, float(picture->width()), float(picture->height())}, {0.5f, 0.5f});
    // Zero padded: year 2024, month 3, day 5 gives "2024/03/05".
    if (Engine::Text* d = date_.Get()) d->SetText(fmt::format("{:04}/{:02}/{:02}", date.year, date.month, date.day));
    Select(false);
    UIInput::AddOnClickEvent(selected_.Get(), this, [this] {
        Engine::GameObject* tick = selected_icon_.Get();
        // Flips the tick's own flag, then notifies, so the listener already counts the new state.
        Select(!(tick && tick->activeSelf()));
        if (onSelectionChanged) onSelectionChanged();
    });
    return true;
}

void AlbumPhotoView::Select(bool on) {
    if (Engine::GameObject* c = cover_.Get()) c->SetActive(on);
    if (Engine::GameObject* t = selected_icon_.Get()) t->SetActive(on);
}

// A tick that is on but sits under a hidden button or a hidden thumbnail counts as not selected.
bool AlbumPhotoView::IsSelected() const {
    const Engine::GameObject* tick = selected_icon_.Get();
    return tick && tick->activeInHierarchy();
}

Engine::Button* AlbumPhotoView::button() const { return button_.Get(); }
Engine::Button* AlbumPhotoView::selected() const { return selected_.Get(); }
Engine::GameObject* AlbumPhotoView::cover() const { return cover_.Get(); }
Engine::Text* AlbumPhotoView::date() const { return date_.Get(); }

}  // namespace Norvane
