/*
 * Runs one announcement bar as a tween sequence: ShowBar fills it, slides it in, waits and slides
 * it out. The sequence and the pending callback are the shared state, and Finish is the one place
 * that ends both early, so showing, dismissing, stopping and destroying all go through it. Tween
 * callbacks hold Refs and check them, because a bar may be gone when they run.
 */
#include "chat/topbar/ItemTypeMsg.h"

#include "chat/conversation/ChatSprites.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "figures/CharacterExtension.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

namespace {

Engine::RectTransform* RectOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

}  // namespace

void ItemTypeMsg::Bind() {
    // The picture doubles as the mark that binding is done, so both Init and ShowBar may call
    // this.
    if (image_) return;
    Engine::GameObject* go = gameObject();
    image_ = go->GetOrAddComponent<Engine::Image>();
    group_ = go->GetOrAddComponent<Engine::CanvasGroup>();
    // A template without "icon" leaves icon_ empty; one that has the object gets an Image if it
    // lacks one.
    if (Engine::GameObject* small = PanelParts::Find<Engine::GameObject>(go, "icon")) icon_ = small->GetOrAddComponent<Engine::Image>();
    desc_ = PanelParts::Get<Engine::Text>(go, "desc");
    head_ = PanelParts::Get<Engine::Image>(go, "head");
}

void ItemTypeMsg::Init() {
    Bind();
    UIInput::AddOnClickEvent(gameObject(), this, [this] { OnClick(); });
    UIInput::AddSwipeUp(gameObject(), this, [this](float distance) { OnHideItem(distance); });
    SetY(kHiddenY);
    SetWhole(false);
}

// Switches the object and its canvas group together, so a bar that is off is neither drawn nor
// blocks touches.
void ItemTypeMsg::SetWhole(bool shown) {
    // A hidden bar is switched off as well, so the bar panel covers nothing between announcements.
    gameObject()->SetActive(shown);
    if (Engine::CanvasGroup* g = group_.Get()) {
        g->SetAlpha(shown ? 1.0f : 0.0f);
        g->SetInteractable(shown);
        g->SetBlocksRaycasts(shown);
    }
}

void ItemTypeMsg::SetY(float value) {
    if (Engine::RectTransform* rect = RectOf(image_.Get())) rect->SetAnchoredPosition({rect->anchoredPosition().x, value});
}

// A bar without a rect reports the hidden position.
float ItemTypeMsg::y() const {
    Engine::RectTransform* rect = RectOf(image_.Get());
    return rect ? rect->anchoredPosition().y : kHiddenY;
}

void ItemTypeMsg::SetTaps(bool on) {
    if (Engine::Image* i = image_.Get()) i->SetRaycastTarget(on);
}

// Both switches must be on: the picture's, set on arrival, and the group's, set with the whole
// bar.
bool ItemTypeMsg::takesTaps() const {
    const Engine::Image* i = image_.Get();
    const Engine::CanvasGroup* g = group_.Get();
    return i && i->raycastTarget() && g && g->blocksRaycasts();
}

void ItemTypeMsg::Finish() {
    if (sequence.IsActive()) {
        sequence.Kill(false);
        SetY(kHiddenY);
    }
    // Cleared before the callback runs, so running() is false inside it and a sequence the
    // callback starts is not overwritten here.
    sequence = Engine::Sequence();
    // Moved out and emptied first: a callback that shows the bar again stores a new one, and the
    // old one cannot run twice.
    if (auto callback = std::move(_callback)) {
        _callback = nullptr;
        callback();
    }
}

void ItemTypeMsg::ShowBar(ItemTypeMsg* other, int dlgid, int kind, std::function<void()> callback) {
    Bind();
    SetWhole(true);
    // A dialogue without a row or character still gets its text, with an empty head picture.
    const Dialogue* row = dlgid == -1 ? nullptr : DialogueModel::Instance().GetDialogueFastByDlgId(dlgid);
    const char* badge = kind == Message ? "Message_img_Rolesinformation02" : "Message_img_Rolestopic02";
    if (dlgid != -1) {
        if (Engine::Text* t = desc_.Get()) t->SetText(kind == Message ? kSingleMessage : kSingleTopic);
        const Character* chr = row ? CharacterModel::Instance().GetCharacterById(row->chr) : nullptr;
        if (Engine::Image* h = head_.Get()) {
            auto sprite = chr ? CharacterExtension::GetCharIcon(*chr) : nullptr;
            if (sprite) h->SetSprite(sprite->name, sprite->size);
            else h->SetSprite(std::string());
        }
        ChatSprites::Set(icon_.Get(), badge);
    } else {
        if (Engine::Text* t = desc_.Get()) t->SetText(kind == Message ? kManyMessages : kManyTopics);
        // A summary has no single character, so the badge takes the place of the head.
        ChatSprites::Set(head_.Get(), badge);
    }
    // Must come before the new callback is stored; otherwise the previous announcement would end
    // by running the new one's callback.
    Finish();
    _callback = std::move(callback);
    SetY(kHiddenY);
    SetTaps(false);
    // The last sibling is drawn on top, so this bar covers its siblings while it slides in.
    transform()->SetAsLastSibling();
    Engine::RectTransform* rect = RectOf(image_.Get());
    if (!rect) return;
    Engine::Ref<ItemTypeMsg> self(this);
    Engine::Ref<ItemTypeMsg> pair(other);
    // Only y is animated; x is kept as the layout has it.
    const float x = rect->anchoredPosition().x;
    sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::UiTweens::AnchorPos(rect, {x, kShownY}, kSlideSeconds));
    // Runs at 0.5 s, on arrival. The other bar is moved away only now, when this one is in place;
    // the comparison keeps a bar given itself as its pair from hiding itself.
    sequence.AppendCallback([self, pair] {
        if (ItemTypeMsg* bar = self.Get()) bar->SetTaps(true);
        if (ItemTypeMsg* o = pair.Get(); o && o != self.Get()) o->SetY(kHiddenY);
    });
    sequence.AppendInterval(kStaySeconds);
    sequence.Append(Engine::UiTweens::AnchorPos(rect, {x, kHiddenY}, kSlideSeconds));
    // The end of an undisturbed run, 0.5 + 3 + 0.5 = 4 s after the start. The sequence is reset
    // before the callback, which may start the next announcement on this bar.
    sequence.AppendCallback([self] {
        ItemTypeMsg* bar = self.Get();
        if (!bar) return;
        bar->sequence = Engine::Sequence();
        if (auto done = std::move(bar->_callback)) {
            bar->_callback = nullptr;
            done();
        }
    });
    // Ties the sequence to this component.
    sequence.SetTarget(this);
}

// The distance is not used, so a tap can pass 0. The finish callback runs first, then a new
// sequence ends by switching the whole bar off, which the normal end of ShowBar does not do.
void ItemTypeMsg::OnHideItem(float) {
    Finish();
    Engine::RectTransform* rect = RectOf(image_.Get());
    if (!rect) return;
    Engine::Ref<ItemTypeMsg> self(this);
    sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::UiTweens::AnchorPos(rect, {rect->anchoredPosition().x, kHiddenY}, kSlideSeconds));
    sequence.AppendCallback([self] {
        if (ItemTypeMsg* bar = self.Get()) {
            bar->sequence = Engine::Sequence();
            bar->SetWhole(false);
        }
    });
    sequence.SetTarget(this);
}

void ItemTypeMsg::OnClick() {
    UIMgr::OpenPanel("MessageListPanel", UILevel::Level1, nullptr, {}, true);
    OnHideItem(0);
}

void ItemTypeMsg::StopBar() {
    Finish();
    // Finish has just cleared the sequence, so an active one here was started by the callback; it
    // is ended too, or the bar would go on moving after the stop.
    if (sequence.IsActive()) sequence.Kill(false);
    sequence = Engine::Sequence();
    SetY(kHiddenY);
    SetWhole(false);
}

// Whoever waits for the announcement's end still gets the callback when the bar is destroyed
// midway.
void ItemTypeMsg::OnBeforeDestroy() { Finish(); }

void ItemTypeMsg::Clear() {
    desc_ = nullptr;
    head_ = nullptr;
}

Engine::Text* ItemTypeMsg::desc() const { return desc_.Get(); }
Engine::Image* ItemTypeMsg::head() const { return head_.Get(); }
Engine::Image* ItemTypeMsg::icon() const { return icon_.Get(); }

}  // namespace Norvane
