/*
 * Turns a found event into a tappable marker and runs the event by its text type. Init fetches the
 * event, makes sure there is an image and a button, and hooks up the tap; for a scan it also
 * starts the appearance and calls ShowEventItem. ShowEventItem acts on all sibling markers with
 * the same id, so the line pieces of one event change together, and moves the event to state 2.
 * Tweens are targeted at the marker and end with it in OnDestroy.
 */
#include "articles/reader/TextEventItem.h"

#include "articles/format/Article.h"
#include "articles/reader/DreamArticleEventPanel.h"
#include "articles/reader/DreamArticleEventPanelData.h"
#include "articles/reader/DreamArticlePanel.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

namespace {

constexpr const char* kProgress = "_Progress";

ArticleProxy* Articles() { return ProxyManager::GetProxy<ArticleProxy>(); }
DreamArticlePanel* Reader() { return UIMgr::GetPanel<DreamArticlePanel>(); }

// The kind's icon and image mode (tiled for pictures) on the marker's image.
void Dress(Engine::Image* image, int type) {
    // Without a reader panel or a sprite for the kind the image keeps its sprite, but the image
    // mode is still set.
    if (!image) return;
    DreamArticlePanel* reader = Reader();
    if (const std::string* sprite = reader ? reader->GetEventSprite(type) : nullptr) image->SetSprite(*sprite);
    image->SetType(type == static_cast<int>(TextEventType::IMAGE) ? Engine::Image::Type::Tiled : Engine::Image::Type::Sliced);
}

void OpenPopup(int eventId, float delay) {
    auto data = std::make_shared<DreamArticleEventPanelData>();
    data->EventId = eventId;
    data->delay = delay;
    UIMgr::OpenPanel<DreamArticleEventPanel>(UILevel::Level2, data);
}

}  // namespace

void TextEventItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<TextEventItem>(kTypeName);
}

void TextEventItem::OnDestroy() { Engine::Tweens::KillTarget(this); }

void TextEventItem::Init(int eventId, bool record) {
    id = eventId;
    ArticleProxy* proxy = Articles();
    // A borrowed pointer into the proxy's data, null for an unknown event. The type then becomes
    // -1, which matches none of the appearance cases below.
    articleEvent = proxy ? proxy->GetEventData(eventId) : nullptr;
    image = gameObject()->GetComponent<Engine::Image>();
    if (!image) image = gameObject()->AddComponent<Engine::Image>();
    button = gameObject()->GetComponent<Engine::Button>();
    if (!button) button = gameObject()->AddComponent<Engine::Button>();
    const int type = articleEvent ? articleEvent->TextType : -1;
    // Only an event still in state 1 gets its icon and material here; ShowEventItem later sets
    // state 2.
    if (proxy && proxy->GetEventState(eventId) == 1) {
        Dress(image.Get(), type);
        DreamArticlePanel* reader = Reader();
        if (const std::string* m = reader ? reader->GetEventMaterial(type) : nullptr) {
            material = std::make_shared<Engine::Material>(*m);
            material->SetName(*m);
            image->SetMaterial(*m);
        }
    }
    UIInput::AddOnClickEvent(button.Get(), this, [this] { ShowEventItem(true); }, true);
    // Returns after the tap is hooked up, so a marker that is laid again stays visible and can
    // still replay its event.
    if (record) return;
    if (type == 0 || type == 2) {
        image->SetColor({1, 1, 1, 0});
        Engine::UiTweens::Fade(image.Get(), 1, 1.0f).SetTarget(this);
    } else if ((type == 7 || type == 8) && material) {
        material->SetFloat(kProgress, 0);
        // The tween holds the material weakly so as not to keep it alive; once it is gone, reading
        // gives 0 and writing does nothing.
        std::weak_ptr<Engine::Material> weak = material;
        Engine::Tweens::To([weak] { auto m = weak.lock(); return m ? m->GetFloat(kProgress) : 0.0f; },
                           [weak](float v) { if (auto m = weak.lock()) m->SetFloat(kProgress, v); }, 1.0f, 1.0f)
            .SetTarget(this);
    }
    ShowEventItem(false);
}

void TextEventItem::ShowEventItem(bool record) {
    // Stops before the state changes, so an unknown event is logged but never marked as run.
    if (!articleEvent) {
        Engine::Log::Error("TextEventItem: no event {} in the article being read", id);
        return;
    }
    // Found by id among the siblings, this marker included. If an event's words span three lines,
    // a tap on one piece updates all three.
    std::vector<TextEventItem*> pieces;
    if (Engine::Transform* parent = transform()->parent()) {
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (auto* item = parent->GetChild(i)->gameObject()->GetComponent<TextEventItem>(); item && item->id == id)
                pieces.push_back(item);
    } else {
        pieces.push_back(this);
    }
    const int type = articleEvent->TextType;
    for (TextEventItem* piece : pieces) Dress(piece->image.Get(), type);
    // Set before the type is looked at, so even an event with an unknown type ends up in state 2.
    if (ArticleProxy* proxy = Articles()) proxy->SetEventState(id, 2);
    switch (static_cast<TextEventType>(type)) {
        case TextEventType::IMAGE:
        case TextEventType::SOUND:
            for (TextEventItem* piece : pieces)
                if (piece->button) piece->button->SetInteractable(true);
            // A scan passes a delay of 1, the same figure as the marker's fade, while a replay
            // passes 0.
            OpenPopup(id, record ? 0.0f : 1.0f);
            break;
        case TextEventType::BRANCHSELETE:
            OpenPopup(id, 0);
            // The choice can't be opened again from a marker, so the button of every piece is
            // switched off, not just the tapped one.
            for (TextEventItem* piece : pieces)
                if (piece->button) piece->button->SetInteractable(false);
            break;
        case TextEventType::CONSUM:
        case TextEventType::DIALOG: DreamArticleEventPanel::PlayDialogue(*articleEvent); break;
        case TextEventType::THEATRICAL: DreamArticleEventPanel::CheckTheatre(*articleEvent); break;
        case TextEventType::AWARDS:
        case TextEventType::TOPIC:
        // These kinds have nothing to open; the icon and the new state are their whole effect.
        case TextEventType::NOTE: break;
        default: Engine::Log::Error("TextEventItem: text type {} of event {} is out of range", type, id);
    }
}

}  // namespace Norvane
