#include "rooms/ChrReadBook.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/TexIconModel.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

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
    rawImage = PanelParts::Get<Engine::RawImage>(gameObject(), "rawImage");
    content = PanelParts::Get<Engine::Text>(gameObject(), "content");
    prevPage = PanelParts::Get<Engine::Button>(gameObject(), "prevPage");
    nextPage = PanelParts::Get<Engine::Button>(gameObject(), "nextPage");
    _PrevCanvasGroup = PanelParts::Get<Engine::CanvasGroup>(gameObject(), "prevPage");
    _NextCanvasGroup = PanelParts::Get<Engine::CanvasGroup>(gameObject(), "nextPage");
    UIInput::AddOnClickEvent(nextPage.Get(), this, [this] { OnNextPageClick(); });
    UIInput::AddOnClickEvent(prevPage.Get(), this, [this] { OnPrevPageClick(); });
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
    if (Engine::Button* prev = prevPage.Get()) prev->SetInteractable(true);
    if (Engine::Button* next = nextPage.Get()) next->SetInteractable(true);
    if (check_) StopCoroutine(check_);
    check_ = StartCoroutine(CheckControls(Engine::Ref<ChrReadBook>(this)));
}

Engine::Routine ChrReadBook::CheckControls(Engine::Ref<ChrReadBook> self) {
    // Each control is hidden while the text settles, then shown with its final state.
    if (Engine::CanvasGroup* group = self->_PrevCanvasGroup.Get()) group->SetAlpha(0);
    co_await Engine::NextFrame{};
    if (!self) co_return;
    if (self->CurrentPage == 1) co_await Engine::NextFrame{};
    if (!self) co_return;
    if (Engine::CanvasGroup* group = self->_PrevCanvasGroup.Get()) group->SetAlpha(1);
    if (Engine::Button* prev = self->prevPage.Get()) prev->SetInteractable(self->CurrentPage != 1);

    if (Engine::CanvasGroup* group = self->_NextCanvasGroup.Get()) group->SetAlpha(0);
    co_await Engine::NextFrame{};
    if (!self) co_return;
    if (self->CurrentPage == self->PageCount()) co_await Engine::NextFrame{};
    if (!self) co_return;
    if (Engine::CanvasGroup* group = self->_NextCanvasGroup.Get()) group->SetAlpha(1);
    if (Engine::Button* next = self->nextPage.Get()) next->SetInteractable(self->CurrentPage != self->PageCount());
    self->check_ = {};
}

void ChrReadBook::OnNextPageClick() {
    if (CurrentPage == PageCount()) {
        if (_FinishedReading) _FinishedReading();
        return;
    }
    ++CurrentPage;
    Engine::Log::Debug("Init {0} {1}", CurrentPage, PageCount());
    if (CurrentPage == PageCount())
        if (Engine::Button* next = nextPage.Get()) next->SetInteractable(false);
    if (Engine::Button* prev = prevPage.Get()) prev->SetInteractable(true);
}

void ChrReadBook::OnPrevPageClick() {
    if (CurrentPage <= 1) return;  // the control is off at page 1; never below it
    --CurrentPage;
    Engine::Log::Debug("Init {0} {1}", CurrentPage, PageCount());
    if (CurrentPage <= 1)
        if (Engine::Button* prev = prevPage.Get()) prev->SetInteractable(false);
    if (Engine::Button* next = nextPage.Get()) next->SetInteractable(true);
}

void ChrReadBook::Clear() {
    rawImage = nullptr;
    content = nullptr;
    prevPage = nullptr;
    nextPage = nullptr;
    _PrevCanvasGroup = nullptr;
    _NextCanvasGroup = nullptr;
}

}  // namespace Norvane
