#include "rooms/ChrReadBook.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/TexIconModel.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {

std::string ChrReadBook::BookPicture(int chrId) {
    switch (chrId) {
    case 1: return "Room/Room_img_diary";
    case 2: return "Room/Room_img_newspaper";
    case 3: return "Room/Room_img_ipad";
    case 4: return "Room/Room_img_magazine";
    default: return {};
    }
}

void ChrReadBook::Bind() {
    if (bound_) return;
    bound_ = true;
    rawImage = Engine::Find<Engine::RawImage>(gameObject(), "rawImage");
    content = Engine::Find<Engine::Text>(gameObject(), "content");
    prevPage = Engine::Find<Engine::Button>(gameObject(), "prevPage");
    nextPage = Engine::Find<Engine::Button>(gameObject(), "nextPage");
    UGUIHelper::AddOnClickEvent(nextPage.Get(), this, [this] { OnNextPageClick(); });
    UGUIHelper::AddOnClickEvent(prevPage.Get(), this, [this] { OnPrevPageClick(); });
}

void ChrReadBook::Init(const std::string& text, int chrId, std::function<void()> finished) {
    Bind();
    _FinishedReading = std::move(finished);
    if (Engine::Text* label = content.Get()) label->SetText(text);
    CurrentPage = 1;
    if (Engine::RawImage* picture = rawImage.Get()) {
        const std::string name = BookPicture(chrId);
        auto texture = name.empty() ? nullptr : TexIconModel::Instance().GetTextureByName(name, true);
        picture->SetTexture(texture ? texture->name() : name);
    }
    UpdateControls();
}

void ChrReadBook::UpdateControls() {
    if (Engine::Button* prev = prevPage.Get()) prev->SetInteractable(CurrentPage != 1);
    if (Engine::Button* next = nextPage.Get()) next->SetInteractable(CurrentPage != PageCount());
}

void ChrReadBook::OnNextPageClick() {
    if (CurrentPage >= PageCount()) {
        if (_FinishedReading) _FinishedReading();
        return;
    }
    ++CurrentPage;
    Engine::Log::Debug("Init {0} {1}", CurrentPage, PageCount());
    UpdateControls();
}

void ChrReadBook::OnPrevPageClick() {
    if (CurrentPage <= 1) return;
    --CurrentPage;
    Engine::Log::Debug("Init {0} {1}", CurrentPage, PageCount());
    UpdateControls();
}

void ChrReadBook::Clear() {
    rawImage = nullptr;
    content = nullptr;
    prevPage = nullptr;
    nextPage = nullptr;
}

}  // namespace Norvane
