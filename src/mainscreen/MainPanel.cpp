// The main screen's frame: its parts, creation, the top bar, the leave animation, the menu, the
// function entries and their locks, the event entries, the events it listens to and the exit.
// The carousel is in MainPanel.Carousel.cpp, the arrival sequence in MainPanel.Arrival.cpp.
#include "mainscreen/MainPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainRoleContentView.h"
#include "mainscreen/OpenFirstTopUp.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/MainScreenBanner.h"
#include "mainscreen/MainScreenEntries.h"
#include "mainscreen/MainScreenPorts.h"
#include "mainscreen/RechargeOffers.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/EffectPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CountDownView.h"
#include "ui/widgets/FetchCardGameInfo.h"
#include "ui/widgets/OpenCardGameMain.h"
#include "ui/widgets/OpenSpringFestival.h"
#include "ui/widgets/OpenStore.h"
#include "ui/widgets/TopUpScreen.h"
#include "ui/widgets/UGUIHelper.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

// Builds the hub screen in code and turns taps and game events into screen changes. InitUI creates
// the parts by path, fills them from the player record and the ports, then starts the carousel and
// the arrival; RegisterUIEvent binds the taps and the update events. The methods find parts again
// by the same paths, so a path changed in BuildParts has to change in each of them. Most taps end
// in ShowUIPanel, which keeps a single pending action until the animation event reaches
// OnDisappear. Locks are judged twice from the same record fields: for the look in
// UpdateFunctionState, and at the tap in BindEntries.
NORVANE_REGISTER_PANEL(MainPanel)

namespace {

constexpr Engine::Color kLit{1, 1, 1, 1};
// Same white as kLit with alpha 0.4, so a dimmed image keeps its colours and only fades.
constexpr Engine::Color kDim{1, 1, 1, 0.4f};

PlayerInfoProxy* PlayerInfo() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

// Null while there is no proxy or the proxy holds no record yet. Callers check it and treat a
// missing record as locked or leave the screen unchanged.
std::shared_ptr<SprotoType::PlayerData> PlayerRecord() {
    PlayerInfoProxy* p = PlayerInfo();
    return p ? p->playerInfo : nullptr;
}

// Null without the RechargeOffers port or without a pack. OpenTimePackage then ignores the tap and
// UpdateTimeLimitPack hides the entry.
std::shared_ptr<const SprotoType::TimeLimitPackData> TimeLimitPack() {
    auto* offers = Ports::Get<RechargeOffers>();
    return offers ? offers->TimeLimitPack() : nullptr;
}

}  // namespace

MainPanel::MainPanel() = default;
MainPanel::~MainPanel() = default;

void MainPanel::Log(std::string_view text) const { Engine::Log::Info("[ NewMainPanel:] {}", text); }

// Null again once ClearUIComponents has reset the reference, so callers check the result.
MainRoleContentView* MainPanel::role_content() const { return roleContent_.Get(); }
CommonInfoView* MainPanel::commonInfo() const { return commonInfo_.Get(); }

// ---- parts ----

void MainPanel::BuildParts() {
    Engine::GameObject* root = gameObject();
    // UI parts need a RectTransform, since the menu and the name effect are sized and placed
    // through it; one is added where the object has another kind of transform.
    auto make = [root](std::string_view path) {
        Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(root, path);
        if (!dynamic_cast<Engine::RectTransform*>(go->transform())) go->AddComponent<Engine::RectTransform>();
        return go;
    };
    auto button = [&](std::string_view path) { make(path)->GetOrAddComponent<Engine::Button>(); };
    // Marks, tags and texts on the buttons are decorations: taps go through them.
    auto image = [&](std::string_view path) { make(path)->GetOrAddComponent<Engine::Image>()->SetRaycastTarget(false); };
    // For buttons whose own picture matters in code: UpdateFunctionState swaps the sprite of
    // "model" and tints "shop" and "clean", and does nothing to a part without an Image. Unlike
    // the decorations made by `image`, these keep their raycast target setting.
    auto imageButton = [&](std::string_view path) {
        make(path)->GetOrAddComponent<Engine::Image>();
        button(path);
    };

    // The carousel and its character strip.
    make("role")->GetOrAddComponent<Engine::RawImage>();
    button("slide_left");
    button("slide_right");
    button("name_bg");
    image("name");
    make("resonance_num")->GetOrAddComponent<Engine::Text>();
    make("lover_group");
    imageButton("lover_group/lover");
    make("lover_group/lover_bg");
    make("lover_group/wave")->GetOrAddComponent<Engine::RawImage>();
    for (const char* state : {"lover_group/lover_state_1", "lover_group/lover_state_2", "lover_group/lover_state_3"})
        image(state);
    imageButton("cloth");
    image("cloth/cloth_lock");
    button("room");

    // The function buttons.
    button("recharge");
    image("recharge/recharge_tag");
    imageButton("menu");
    image("menu/menu_hide");
    Engine::GameObject* menuShow = make("menu_show");
    button("menu_show/menu_close");
    for (const char* name : {"review", "mail", "bag", "notebook"}) button(name);
    imageButton("model");
    image("model/model_lock");
    button("message");
    button("deepdiving");
    image("deepdiving/cola");
    button("card");
    button("map");
    button("draw");
    image("draw/draw_text");
    image("draw/draw_locked");
    imageButton("clean");
    image("clean/clean_text");
    image("clean/clean_locked");
    imageButton("shop");
    image("shop/shop_text");
    image("shop/shop_locked");
    make("shop/shopActivityText");

    // The event entries.
    make("banner");
    button("banner/button");
    make("entries");
    button("entries/wizard");
    make("entries/wizard/text_time_wizard")->GetOrAddComponent<Engine::Text>();
    // The countdown sits on the same object as its Text; UpdateActivity looks it up by this path
    // and starts it with the record's end time.
    make("entries/wizard/text_time_wizard")->GetOrAddComponent<CountDownView>();
    for (const char* name : {"entries/first_recharge", "entries/spring", "entries/secret"}) button(name);
    button("entries/time_package");
    make("entries/time_package/text_time_package")->GetOrAddComponent<Engine::Text>();
    make("entries/time_package/text_time_package")->GetOrAddComponent<CountDownView>();

    // The screen's and the menu's animators.
    animator_ = root->GetOrAddComponent<Engine::Animator>();
    // A controller that is already set stays; the default is only for an animator that has none.
    // ShowUIPanel depends on this, because without a controller it skips the leave animation.
    if (animator_->controller().empty()) animator_->SetController(kAnimatorController);
    menuAnimator_ = menuShow->GetOrAddComponent<Engine::Animator>();
    if (menuAnimator_->controller().empty()) menuAnimator_->SetController(kMenuController);
    // The menu starts shut: the same visible parts as after CloseMenu, but without playing the
    // "hide" trigger.
    PanelParts::SetShown(menuShow, false);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "menu/menu_hide"), true);
    if (animator_) animator_->SetTrigger("appear");
}

// Accepts a null part and a part without an Image, so callers can pass the result of Find
// unchecked. It sets the whole colour, so any other tint on the image is lost.
void MainPanel::SetDimmed(Engine::GameObject* part, bool dimmed) {
    if (!part) return;
    if (auto* image = part->GetComponent<Engine::Image>()) image->SetColor(dimmed ? kDim : kLit);
}

// ---- creation ----

void MainPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<NewMainPanelData>(data);
    // Has to come first: everything below looks parts up by path or uses the animators set here.
    BuildParts();
    for (UIEffect* effect : gameObject()->GetComponentsInChildren<UIEffect>(true)) effect->Init(this);

    // The top bar, on a canvas of its own above the panel's.
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::Top, [this] { OnBack(); }),
                                                   transform());
    if (CommonInfoView* bar = commonInfo_.Get()) {
        auto* canvas = bar->gameObject()->GetOrAddComponent<Engine::Canvas>();
        // Order 8 is relative at this point. The loop further down adds the panel's own order to
        // canvases below the panel, so with a panel order of 100 the bar ends at 108.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(8);
    }
    UIMgr::OpenPanel<EffectPanel>(UILevel::AlwayTop);

    // Every other canvas below the panel draws relative to the panel's own.
    Engine::Canvas* own = gameObject()->GetComponent<Engine::Canvas>();
    // Without a canvas on the panel the order is 0 and the loop shifts nothing. The value is kept
    // because effects added later, such as the one on the name plate, need it too.
    panel_order_ = own ? own->sortingOrder() : 0;
    // The shift is added to the current order, so this may run only once per canvas; a second pass
    // would turn 108 into 208. It also has to follow the creation of the top bar, whose canvas
    // would otherwise miss the shift.
    for (Engine::Canvas* canvas : gameObject()->GetComponentsInChildren<Engine::Canvas>(true))
        if (canvas != own) canvas->SetSortingOrder(canvas->sortingOrder() + panel_order_);

    BuildStage();
    UpdateFunctionState();
    UpdateActivity();
    UpdateTimeLimitPack();
    const auto record = PlayerRecord();
    // The coroutine gets a Ref instead of `this`, as it can still be running when the panel is
    // gone. Without a player record the id passed is 0.
    StartCoroutine(SlideToMainCharacter(Engine::Ref<MainPanel>(this), record ? record->main_chr() : 0));

    if (Engine::GameObject* nameBg = PanelParts::Find<Engine::GameObject>(gameObject(), "name_bg")) {
        if (Engine::GameObject* efx = UIEffects::AddEffect("Effect_NameAlt", nameBg->transform(), panel_order_)) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(efx->transform()))
                rect->SetAnchoredPosition(Engine::Vector2{0, 0});
            // Created hidden and remembered in nameEfx_, so that ShowUIPanel can hide it again
            // whenever the player leaves.
            efx->SetActive(false);
            nameEfx_ = efx;
        }
    }
    if (animator_) animator_->SetTrigger("delay");
    ArriveOnCreation();
}

void MainPanel::RegisterUIEvent() {
    // The taps are bound here, after InitUI has built the parts; a path that is not found is
    // skipped silently by `on`.
    BindEntries();
    subscriptions_.Listen(GameSystemEvents::OnPlayerDataUpdate,
            [this](int, const EventArgs&) { OnPlayerDataUpdate(); });
    subscriptions_.Listen(GameSystemEvents::OnActivitiesUpdate, [this](int, const EventArgs&) { UpdateActivity(); });
    // Red point changes take the same road as activity changes because UpdateActivity also sets or
    // clears the red point of the spring entry.
    subscriptions_.Listen(GameSystemEvents::OnRedpointDataUpdate, [this](int, const EventArgs&) { UpdateActivity(); });
    subscriptions_.Listen(GameSystemEvents::OnRechargeDataUpdate,
            [this](int, const EventArgs&) { UpdateTimeLimitPack(); });
    // Restarts the figures without comparing states, unlike OnPlayerDataUpdate, since the event
    // itself says that a figure changed.
    subscriptions_.Listen(GameSystemEvents::OnCharacterSkeletonChanged,
            [this](int, const EventArgs&) { RestartSkeletons(); });
}

void MainPanel::OnPlayerDataUpdate() {
    // Characters come first, so that newly met ones are in the carousel before the figures' states
    // are compared. The figures restart only when a state differs; other record changes leave them
    // alone.
    UpdateCharacters();
    UpdateFunctionState();
    if (SkeletonStatesChanged()) RestartSkeletons();
}

void MainPanel::OnEnable() {
    UIPanel::OnEnable();
    // Plays the entrance each time the panel is enabled, so also on the return from a screen that
    // had hidden it. The reference is checked because enabling can happen while no animator is
    // set.
    if (Engine::Animator* a = animator_.Get()) a->SetTrigger("appear");
}

void MainPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    Ports::Call(StartPushedChats{});
    // The track starts only if another one is current, so coming back to this screen does not
    // restart music that is already playing.
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->currentBgm() != kMainMusic)
        audio->Play(kMainMusic, false, false, 1.0f, true);
    StartPopups();
}

void MainPanel::ClearUIComponents() {
    // Drops a leave action that is still waiting, so it cannot open a screen after the panel's
    // parts are released.
    showUIFunc_ = nullptr;
    characterInfos_.clear();
    commonInfo_.Reset();
    roleContent_.Reset();
    nameEfx_.Reset();
    animator_.Reset();
    menuAnimator_.Reset();
    if (skeletonBuilder_) {
        // The builder is stopped through QUIManager, not through the panel. TryInstance may give
        // null, in which case there is nothing to stop it with and only the handle is cleared.
        if (QUIManager* ui = QUIManager::TryInstance()) ui->StopCoroutine(skeletonBuilder_);
        skeletonBuilder_ = {};
    }
}

void MainPanel::ProcessMsg(int eventId, QMsg* /*msg*/) {
    Engine::Log::Error("[ NewMainPanel:] framework message {} is not handled: not implemented", eventId);
}

// ---- leave animation and menu ----

void MainPanel::ShowUIPanel(std::function<void()> action, bool afterAnim) {
    // Hidden before the choice below, so the name effect disappears both with and without the
    // leave animation.
    PanelParts::SetShown(nameEfx_.Get(), false);
    Engine::Animator* a = animator_.Get();
    // Without a usable animator nothing would ever end the leave: the action runs at once.
    if (!afterAnim || !a || !a->hasController()) {
        if (action) action();
        return;
    }
    a->SetTrigger("disappear");
    // There is one slot: a second call during the animation replaces the first action, and only
    // the last one runs. The action waits for the "OnDisappear" animation event, so the clip
    // behind "disappear" must carry that event.
    showUIFunc_ = std::move(action);
}

void MainPanel::OnDisappear() {
    // The slot is emptied before the action runs, because the action may itself call ShowUIPanel
    // and store a new one, which a later reset would wipe out. With an empty slot, a repeated
    // event does nothing.
    auto action = std::move(showUIFunc_);
    showUIFunc_ = nullptr;
    if (action) action();
}

void MainPanel::OnAnimationEvent(std::string_view functionName, const Engine::AnimationEvent&) {
    // The name must match the function name in the animation clip exactly; other events are
    // ignored.
    if (functionName == "OnDisappear") OnDisappear();
}

void MainPanel::OpenMenu() {
    if (Engine::Animator* a = menuAnimator_.Get()) a->SetTrigger("show");
    // Only the width changes, from 72 to 285, so that the button's image spans the open menu; the
    // height is read back and kept. CloseMenu reverses it.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(
            PanelParts::Find<Engine::GameObject>(gameObject(), "menu")
                ? PanelParts::Find<Engine::GameObject>(gameObject(), "menu")->transform()
                : nullptr))
        rect->SetSizeDelta(Engine::Vector2{kMenuOpenWidth, rect->sizeDelta().y});
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "menu_show"), true);
    // "menu_hide" and "menu_show" are opposites: one of them is visible at a time.
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "menu/menu_hide"), false);
}

void MainPanel::CloseMenu() {
    if (Engine::Animator* a = menuAnimator_.Get()) a->SetTrigger("hide");
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(
            PanelParts::Find<Engine::GameObject>(gameObject(), "menu")
                ? PanelParts::Find<Engine::GameObject>(gameObject(), "menu")->transform()
                : nullptr))
        rect->SetSizeDelta(Engine::Vector2{kMenuShutWidth, rect->sizeDelta().y});
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "menu_show"), false);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "menu/menu_hide"), true);
}

// ---- entries ----

void MainPanel::BindEntries() {
    Engine::Ref<MainPanel> self(this);
    // Tolerates a missing part, so a layout without one of these buttons still binds the rest.
    auto on = [this](std::string_view path, std::function<void()> action) {
        if (Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(gameObject(), path))
            UIInput::AddOnClickEvent(go->GetComponent<Engine::Button>(), this, std::move(action), true);
    };
    // Runs `open` through the leave animation.
    auto leave = [self](std::function<void()> open) {
        // The panel is looked up when the tap is handled, because fetch replies also come through
        // here and may arrive after the panel is gone; then nothing opens.
        if (MainPanel* p = self.Get()) p->ShowUIPanel(std::move(open), true);
    };
    // Evaluated at the tap, not at binding, so it follows the carousel and the latest record.
    auto chr = [this] { return ShownCharacterId(); };
    auto player = [] { return PlayerRecord(); };

    on("name_bg", [leave, chr] {
        // Read before the leave starts, so the page opens for the character shown at the tap even
        // if the carousel moves during the animation.
        const int c = chr();
        leave([c] { Ports::Call(OpenRelationshipPage{c}); });
    });
    on("lover_group/lover", [this] { OnloverClick(); });
    on("cloth", [this, leave, chr] {
        auto record = ShownRecord();
        // The wardrobe needs a fashion state of at least 100: 99 shows the toast, 100 opens it. A
        // missing record counts as locked.
        if (!record || record->fashion_state() < 100) {
            MessageTips::Show(kClothLockedDoc);
            return;
        }
        OpenOutfits open{chr(), record};
        leave([open] { Ports::Call(open); });
    });
    on("room", [self, leave, chr] {
        const int c = chr();
        // Runs only after the animation, so it holds `self` and checks it again instead of relying
        // on `this`.
        leave([self, c] {
            if (MainPanel* p = self.Get()) p->EnterPlayerRoom(c);
        });
    });
    on("recharge", [leave] {
        leave([] {
            if (auto* topUp = Ports::Get<TopUpScreen>()) topUp->Open();
        });
    });
    on("menu", [this] { OpenMenu(); });
    on("menu_show/menu_close", [this] { CloseMenu(); });
    on("review", [leave] { leave([] { Ports::Call(OpenReplayGallery{}); }); });
    on("mail", [leave] { leave([] { Ports::Call(OpenMail{}); }); });
    on("bag", [leave] { leave([] { Ports::Call(OpenBag{}); }); });
    on("notebook", [leave] { leave([] { Ports::Call(OpenCaseNotebook{}); }); });
    on("model", [leave, player] {
        auto record = player();
        // Negative means locked, so 0 already opens the figures. This is the test
        // UpdateFunctionState uses for the grey sprite; the button stays tappable while locked so
        // that the toast can explain why.
        if (!record || record->garage_kit_state() < 0) {
            MessageTips::Show(kModelLockedDoc);
            return;
        }
        leave([] { UGUIHelper::HandleEnterModel(-1); });
    });
    on("slide_left", [this] { SlideRole(true, false); });
    on("slide_right", [this] { SlideRole(false, false); });
    on("message", [leave] { leave([] { Ports::Call(OpenMessageList{}); }); });
    on("deepdiving", [leave] { leave([] { UGUIHelper::HandleEnterDeepDiving(); }); });
    on("card", [leave] { leave([] { Ports::Call(OpenCardSelection{}); }); });
    on("map", [leave] {
        // Fetch first, leave afterwards: the main screen stays in place until the fetch calls
        // back, and only then plays its leave animation and loads the scene.
        Ports::Call(FetchMainMap{[leave] {
            leave([] {
                UGUIHelper::LoadSceneBehindLoading("BigMap", 6, [] { Ports::Call(OpenBigMap{}); });
            });
        }});
    });
    on("draw", [leave] { leave([] { UGUIHelper::HandleEnterLottery(); }); });
    on("clean", [leave, player] {
        auto record = player();
        if (!record || record->deep_hypnosis_state() < 0) {
            MessageTips::Show(kCleanLockedDoc);
            return;
        }
        // The lock is checked before the fetch, so a locked entry shows its toast without sending
        // for data. As with the map, the leave animation waits for the callback.
        Ports::Call(FetchCardGameInfo{[leave] { leave([] { Ports::Call(OpenCardGameMain{}); }); }});
    });
    on("shop", [leave, player] {
        auto record = player();
        // Here the limit is 1, not 0: a value of 0 is still locked, unlike the state fields of the
        // figures and of "clean".
        if (!record || record->is_shop_opened() < 1) {
            MessageTips::Show(kShopLockedDoc);
            return;
        }
        leave([] { Ports::Call(OpenStore{.fade = true}); });
    });
    on("entries/wizard", [leave] {
        // Fetched again even when held.
        Ports::Call(FetchSevenDays{true, [leave] { leave([] { Ports::Call(OpenSevenDays{}); }); }});
    });
    on("entries/first_recharge", [leave] { leave([] { Ports::Call(OpenFirstTopUp{{}, UILevel::Level1}); }); });
    // Opens without the leave animation, so the main screen is not sent through "disappear".
    on("entries/time_package", [this] { OpenTimePackage(); });
    on("entries/spring", [leave] { leave([] { Ports::Call(OpenSpringFestival{}); }); });
    on("entries/secret", [leave] {
        Ports::Call(FetchSecrets{[leave] { leave([] { Ports::Call(OpenSecretsHub{}); }); }});
    });
}

void MainPanel::OpenTimePackage() {
    auto pack = TimeLimitPack();
    if (!pack) return;
    // A pack record without a list counts as 0 packs. The flag passed on is true for exactly one
    // pack; with 0 or 2 it is false.
    const std::size_t packs = pack->pack_data() ? pack->pack_data()->size() : 0;
    Ports::Call(OpenTimePacks{packs == 1});
}

void MainPanel::EnterPlayerRoom(int chr) {
    // Scene ids are the character id plus 1017, so character 5 enters map scene 1022.
    UGUIHelper::HandleEnterRoom(chr, chr + kRoomSceneOffset);
}

// ---- function state and event entries ----

void MainPanel::UpdateFunctionState() {
    const auto record = PlayerRecord();
    // Without a record the buttons keep their last look instead of all turning locked.
    if (!record) return;
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "deepdiving/cola"),
                         record->had_scan_buff() > 0);

    const bool figuresLocked = record->garage_kit_state() < 0;
    if (Engine::GameObject* model = PanelParts::Find<Engine::GameObject>(gameObject(), "model")) {
        const char* spriteName = figuresLocked ? "Main_btn_Figure_gray" : "Main_btn_Figure";
        AtlasManager* atlas = AtlasManager::Instance();
        auto sprite = atlas ? atlas->GetIconByName(spriteName) : nullptr;
        // Uses the atlas sprite with its own name and size when there is one; otherwise the image
        // gets the bare sprite name.
        if (auto* image = model->GetComponent<Engine::Image>())
            sprite ? image->SetSprite(sprite->name, sprite->size) : image->SetSprite(spriteName);
    }
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "model/model_lock"), figuresLocked);

    // The three limits here must stay equal to those in BindEntries, or a button would look open
    // and still answer with the locked toast, or the reverse.
    const bool shopLocked = record->is_shop_opened() < 1;
    SetDimmed(PanelParts::Find<Engine::GameObject>(gameObject(), "shop"), shopLocked);
    SetDimmed(PanelParts::Find<Engine::GameObject>(gameObject(), "shop/shop_text"), shopLocked);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "shop/shop_locked"), shopLocked);

    const bool cleanLocked = record->deep_hypnosis_state() < 0;
    SetDimmed(PanelParts::Find<Engine::GameObject>(gameObject(), "clean"), cleanLocked);
    SetDimmed(PanelParts::Find<Engine::GameObject>(gameObject(), "clean/clean_text"), cleanLocked);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "clean/clean_locked"), cleanLocked);
}

void MainPanel::UpdateActivity() {
    Engine::GameObject* banner = PanelParts::Find<Engine::GameObject>(gameObject(), "banner");
    // The banner row is filled only when the event records, the banner part and the banner port
    // are all there; otherwise it is left as it was.
    if (auto* events = Ports::Get<EventRecords>(); events && banner) {
        if (auto* banners = Ports::Get<MainScreenBanner>()) banners->Fill(banner, events->ActiveIds());
    }
    if (Engine::GameObject* button = PanelParts::Find<Engine::GameObject>(gameObject(), "banner/button")) {
        Engine::Ref<MainPanel> self(this);
        UIInput::AddOnClickEvent(
            button->GetComponent<Engine::Button>(), this,
            [self] {
                if (MainPanel* p = self.Get())
                    p->ShowUIPanel([] { Ports::Call(OpenEventList{}); }, true);
            },
            true);
    }

    Engine::GameObject* wizard = PanelParts::Find<Engine::GameObject>(gameObject(), "entries/wizard");
    // Needs both a held record and a state above 0; a state of 0 hides the entry.
    if (auto sevenDays = EventRecords::Held(kSevenDaysActivity); sevenDays && sevenDays->state() > 0) {
        PanelParts::SetShown(wizard, true);
        if (auto* countdown = PanelParts::Get<CountDownView>(wizard, "text_time_wizard")) {
            Engine::Ref<Engine::GameObject> hide(wizard);
            // When the time runs out the entry hides itself, without waiting for the next activity
            // event. The callback holds a Ref because the entry may be gone by then.
            countdown->Init(sevenDays->end_time(), "", [hide] { PanelParts::SetShown(hide.Get(), false); });
        }
    } else {
        PanelParts::SetShown(wizard, false);
    }
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "entries/first_recharge"),
                         EventRecords::StateOf(kFirstRechargeActivity) > 0);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "entries/secret"),
                         EventRecords::StateOf(kSecretActivity) > 0);
    Engine::GameObject* spring = PanelParts::Find<Engine::GameObject>(gameObject(), "entries/spring");
    PanelParts::SetShown(spring, EventRecords::StateOf(kSpringActivity) > 0);
    if (spring) {
        // Both branches matter: this runs on each activity and red point event, so a mark that no
        // longer applies has to be removed by name.
        if (ServerRedPoints::CheckRedPoint(RedPointModuleType::ActivityPoint, kSpringActivity))
            UIEffects::AddRedPoint("RedPoint2", spring->transform(), Engine::Vector2{9.7f, 16});
        else
            UIEffects::ClearEffect("RedPoint2", spring->transform());
    }
    // Comes last, once the entries above have been shown or hidden, so that the row is laid out
    // for what is visible now. The wizard serves only as the way to its parent.
    if (wizard && wizard->parent()) UIChildren::FixLayoutGroup(wizard->parent());
}

void MainPanel::UpdateTimeLimitPack() {
    auto* offers = Ports::Get<RechargeOffers>();
    // Shown only if the offers port exists and reports its activity tab as available.
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "recharge/recharge_tag"),
                         offers && offers->ActivityTabAvailable());

    // The shop's sale tag: strictly inside the banner row's window, for a sale banner.
    bool onSale = false;
    auto* banners = Ports::Get<MainScreenBanner>();
    if (auto row = banners ? banners->Row(kShopSaleBanner) : std::nullopt) {
        const std::int64_t now = TimeManager::ServerTime();
        // Both ends are excluded: for a window from 100 to 200 the tag shows from 101 to 199.
        // Server time is used, so the device clock does not shift the sale.
        onSale = row->activeTime < now && now < row->inactiveTime && row->typeSale == 2;
    }
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "shop/shopActivityText"), onSale);

    Engine::GameObject* entry = PanelParts::Find<Engine::GameObject>(gameObject(), "entries/time_package");
    auto pack = TimeLimitPack();
    // Only a missing pack or a negative state hides the entry; a state of 0 shows it, unlike the
    // activity entries, which need more than 0.
    if (!pack || pack->state() < 0) {
        PanelParts::SetShown(entry, false);
        return;
    }
    PanelParts::SetShown(entry, true);
    if (auto* countdown = PanelParts::Get<CountDownView>(entry, "text_time_package")) {
        Engine::Ref<Engine::GameObject> hide(entry);
        // Hides the entry as soon as the pack ends, even if no recharge event arrives.
        countdown->Init(pack->end_time(), "", [hide] { PanelParts::SetShown(hide.Get(), false); });
    }
}

// ---- exit ----

void MainPanel::OnBack() {
    // When the platform SDK has an exit prompt of its own, it takes over and the game's box is not
    // shown as well.
    if (AndroidMgr::HasSDKExitTip()) {
        AndroidMgr::Exit();
        return;
    }
    // A message box already on screen swallows the back action, so repeated presses do not stack
    // prompts or replace an open question.
    if (MessageBox* box = MessageBox::Current(); box && box->IsShow() && box->gameObject()->activeInHierarchy()) return;
    MessageBox::ShowWithCancel("退出", "确定要退出游戏吗？", "", "", [](MsgBoxBtnType type) {
        // Any answer other than OK just closes the question and the game goes on.
        if (type != MsgBoxBtnType::OK) return;
        if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RequestQuit();
    });
}

}  // namespace Norvane
