/*
 * Turns text and item requests into toasts and runs each one through its whole life. The static
 * entry points all end in _Show, which makes sure the panel exists and then queues the text; the
 * request comes back through OnShow to ShowMessageBox. That takes a toast from the pool, raises
 * those already in the column and starts one tween sequence, whose last step returns the toast to
 * the pool. The panel and its toasts are held through weak references, so either may be destroyed
 * while tweens are running.
 */
#include "ui/dialogs/MessageTips.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/PanelParts.h"
#include "ui/resources/Localization.h"

#include <fmt/format.h>

namespace Norvane {

namespace {

// "{0}" of a Doc text filled with one argument; the text as it is when it has no placeholder.
std::string FormatOne(std::string text, const std::string& arg) {
    // Only the first placeholder is replaced: "Got {0}!" with "Gold(X3)" becomes "Got Gold(X3)!".
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

}  // namespace

// ---- one toast ----

void MessageTipsItem::Bind() {
    rectTransform = gameObject()->GetOrAddComponent<Engine::RectTransform>();
    bg = PanelParts::Get<Engine::RectTransform>(gameObject(), "bg");
    content = PanelParts::Get<Engine::Text>(gameObject(), "bg/content");
    canvasGroup = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
}

// Adds to the target instead of setting it, so raises that arrive during a climb add up: two calls
// with a background 40 high give a targetY of 80, which Update covers in about 0.8 s at speed 100.
void MessageTipsItem::moveUp() {
    if (bg) targetY += bg->rect().height;
}

void MessageTipsItem::Update() {
    Engine::Transform* t = transform();
    Engine::Vector3 p = t->localPosition();
    // Moves upwards only, and the last step is not clamped, so the toast may stop up to one
    // frame's step above targetY.
    if (p.y < targetY) {
        p.y += speed * Engine::Time::deltaTime();
        t->SetLocalPosition(p);
    }
}

// ---- requests ----

MessageTips* MessageTips::Current() {
    MessageTips* tips = _MessageTipsInstance.Get();
    // A panel already being destroyed counts as absent, so _Show opens another one for it.
    return tips && !tips->IsDestroying() ? tips : nullptr;
}

void MessageTips::Show(const std::string& messagetips) { _Show(messagetips, false); }

void MessageTips::Show(int docId) { _Show(Localization::DocText(docId), false); }

void MessageTips::Show(const DialogItem& itemData) {
    auto row = DialogTables::ItemRowOf(itemData.item_id);
    // An unknown or hidden item is dropped here, before anything is queued.
    if (!row || !row->visible) return;
    const std::string entry = fmt::format("{0}(X{1})", row->name, itemData.count);
    _Show(FormatOne(Localization::DocText(kItemDoc), entry), true);
}

void MessageTips::ShowReward(const std::vector<DialogItem>& itemDatas) {
    for (const auto& item : itemDatas) Show(item);
}

void MessageTips::_Show(const std::string& messagetips, bool reward) {
    // The panel is opened ahead of the queue entry and remembered for Current(). The entry is
    // queued even when opening gave no panel.
    if (!Current()) {
        auto* panel = UIMgr::OpenPanel<MessageTips>(UILevel::AlwayTop, nullptr, false);
        if (panel) _MessageTipsInstance = panel;
    }
    auto data = std::make_shared<MessageTipsPanelData>();
    data->content = messagetips;
    data->reward = reward;
    if (auto* queue = PopWndManager::Instance()) queue->OpenTips(NAME, UILevel::AlwayTop, std::move(data), 0);
}

// ---- the panel ----

void MessageTips::InitUI(const UIDataPtr&) {
    SetLayerSortIndex(kSortIndex);
    shownTips.clear();
    tipsPools.clear();
    tipsContent = PanelParts::Get<Engine::GameObject>(gameObject(), "tipsContent");
    messageTipsItem = PanelParts::Get<Engine::GameObject>(gameObject(), "messageTipsItem");
    auto* item = messageTipsItem->GetOrAddComponent<MessageTipsItem>();
    item->Bind();
    messageTipsItem->SetActive(false);
    // The template itself is the first pooled toast, so Spawn makes a copy only when a second one
    // is needed at the same time.
    tipsPools.emplace_back(item);
}

void MessageTips::OnShow(const UIDataPtr& uiData) {
    UIPanel::OnShow(uiData);
    mData = UIData::As<MessageTipsPanelData>(uiData);
    if (!mData->content.empty()) ShowMessageBox(mData->content, mData->reward);
}

void MessageTips::OnBeforeDestroy() {
    // Clears the shared reference only if it still points to this panel, so the late end of an old
    // panel cannot drop a newer one.
    if (_MessageTipsInstance.Get() == this) _MessageTipsInstance.Reset();
    UIPanel::OnBeforeDestroy();
}

void MessageTips::Update() {
    if (sameMessageTimer > 0) sameMessageTimer -= Engine::Time::deltaTime();
}

MessageTipsItem* MessageTips::Spawn() {
    // Entries whose toast has been destroyed go first, so the one taken from the back below is
    // alive.
    std::erase_if(tipsPools, [](const Engine::Ref<MessageTipsItem>& r) { return !r; });
    if (tipsPools.empty()) {
        Engine::GameObject* copy = Engine::Instantiate(*messageTipsItem, gameObject());
        auto* item = copy->GetOrAddComponent<MessageTipsItem>();
        item->Bind();
        tipsPools.emplace_back(item);
    }
    MessageTipsItem* tips = tipsPools.back().Get();
    tipsPools.pop_back();
    // A pooled toast still carries the state of its last showing, and a copy that of the template,
    // so height, size, background offset and alpha are all reset before it becomes active.
    tips->targetY = 0;
    tips->rectTransform->SetSizeDelta({0, 0});
    if (tips->bg) tips->bg->SetLocalPosition({0, -50, 0});
    tips->canvasGroup->SetAlpha(0);
    tips->gameObject()->SetActive(true);
    return tips;
}

void MessageTips::Recycle(MessageTipsItem* tips) {
    tips->gameObject()->SetActive(false);
    tipsPools.emplace_back(tips);
}

void MessageTips::ShowMessageBox(const std::string& messagetips, bool reward) {
    // A suppressed repeat returns before the timer is set, so it does not extend the interval: the
    // same text is dropped 1.0 s after the first but shown at 1.8 s. Item toasts skip this check
    // yet still replace lastMessage, so a plain text repeated after a different item toast is
    // shown.
    if (!reward && messagetips == lastMessage && sameMessageTimer > 0) return;

    MessageTipsItem* tips = Spawn();
    if (tips->content) tips->content->SetText(messagetips);
    tips->transform()->SetParent(tipsContent->transform(), false);
    tips->transform()->SetLocalPosition({0, 0, 0});

    // The toast's rectangle grows to the size of its background so the column makes room. Each
    // tween holds its component weakly and has it as its target, so a toast destroyed while it
    // shows stops its tweens.
    Engine::Ref<Engine::RectTransform> rect = tips->rectTransform;
    const Engine::Vector2 full = tips->bg ? tips->bg->rect().size() : Engine::Vector2{0, 0};
    Engine::Tweens::To([rect] { return rect ? rect->sizeDelta() : Engine::Vector2{0, 0}; },
                       [rect](Engine::Vector2 v) {
                           if (rect) rect->SetSizeDelta(v);
                       },
                       full, kRise)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(rect.Get());

    // Runs before the new toast joins the list, so only the older ones rise and the new one keeps
    // the bottom place.
    for (auto& shown : shownTips)
        if (shown) shown->moveUp();
    shownTips.emplace_back(tips);

    Engine::Ref<MessageTips> self(this);
    Engine::Ref<MessageTipsItem> item(tips);
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    if (tips->bg) {
        Engine::Ref<Engine::RectTransform> bg = tips->bg;
        seq.Append(Engine::Tweens::To([bg] { return bg ? bg->localPosition().y : 0.0f; },
                                      [bg](float y) {
                                          if (!bg) return;
                                          auto p = bg->localPosition();
                                          p.y = y;
                                          bg->SetLocalPosition(p);
                                      },
                                      0.0f, kRise)
                       .SetEase(Engine::Ease::Linear)
                       .SetId("MessageTips_MoveY0")
                       .SetTarget(bg.Get()));
    } else {
        // Without a background, an equal pause keeps the later steps at the same times.
        seq.AppendInterval(kRise);
    }
    Engine::Ref<Engine::CanvasGroup> group = tips->canvasGroup;
    auto fade = [group](float to, float seconds) {
        return Engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                  [group](float a) {
                                      if (group) group->SetAlpha(a);
                                  },
                                  to, seconds)
            .SetTarget(group.Get());
    };
    // Inserted at time 0 to run beside the slide; the steps appended next follow the rise. The
    // stay covers 0.5 to 1.0 s and the fade-out 1.0 to 1.7 s, when the callback runs.
    seq.Insert(0, fade(1.0f, kRise).SetId("MessageTips_MoveY0"));
    seq.AppendInterval(kStay);
    seq.Append(fade(0.0f, kFade));
    seq.AppendCallback([self, item] {
        MessageTips* panel = self.Get();
        if (!panel) return;
        MessageTipsItem* t = item.Get();
        // A toast destroyed on the way leaves the column too.
        std::erase_if(panel->shownTips, [t](const Engine::Ref<MessageTipsItem>& r) { return !r || r.Get() == t; });
        if (!t) return;
        // Leaves the column before going back to the pool, so tipsContent holds no idle toasts.
        t->transform()->SetParent(panel->transform(), false);
        panel->Recycle(t);
    });
    seq.SetId("MessageTips_Sequece");
    seq.SetTarget(this);

    lastMessage = messagetips;
    isLastReward = reward;
    // Restarted by item toasts as well, and counted down in Update.
    sameMessageTimer = sameMessageInterval;
}

NORVANE_REGISTER_PANEL(MessageTips)

}  // namespace Norvane
