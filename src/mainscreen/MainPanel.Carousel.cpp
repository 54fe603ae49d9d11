// The main screen's character carousel: the stage, the figures, the steps between characters,
// the character strip, the lover button and the carousel's guide hooks.
#include "mainscreen/MainPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper2.h"
#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "figures/CharacterExtension.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "mainscreen/MainRoleContentView.h"
#include "mainscreen/MainScreenPorts.h"
#include "mainscreen/OutfitSkins.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/GuideActionModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/QUIManager.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"

#include <cstdlib>

namespace Norvane {

namespace {

PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

// The player's record of a character, found by id in the player record; null when there is none.
std::shared_ptr<SprotoType::CharacterData> HeldRecord(int chr) {
    PlayerInfoProxy* p = Player();
    // A missing proxy, player record or character list all count as having no record.
    if (!p || !p->playerInfo || !p->playerInfo->characters()) return nullptr;
    for (const auto& c : *p->playerInfo->characters())
        if (c && c->id() == chr) return c;
    return nullptr;
}

// The record of a character; a new empty one when there is none.
std::shared_ptr<SprotoType::CharacterData> RecordOf(int chr) {
    if (PlayerInfoProxy* p = Player()) return p->GetCharacterInfoById(chr);
    return std::make_shared<SprotoType::CharacterData>();
}

// A delayed call of real time, as a tween the top bar keeps in its list.
Engine::Sequence DelayedCall(float seconds, std::function<void()> call, const Engine::Object* target) {
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.AppendInterval(seconds);
    s.AppendCallback(std::move(call));
    s.SetUpdate(true);
    s.SetTarget(target);
    return s;
}

}  // namespace

// ---- stage ----

void MainPanel::BuildStage() {
    // Builds the off-screen stage and shows it as a picture on the "role" object. The stage's
    // camera draws into a render texture and the RawImage on "role" displays that texture. Without
    // "role" nothing is set up, not even the carousel's entries; without the stage template the
    // entries and the strip are still filled.
    Engine::GameObject* role = PanelParts::Find<Engine::GameObject>(gameObject(), "role");
    if (!role) return;
    if (auto tpl = Engine::Resources::LoadTemplate(MainRoleContentView::kTemplatePath)) {
        if (Engine::GameObject* stage = Engine::Instantiate(*tpl, role)) {
            stage->transform()->SetLocalPosition(Engine::Vector3::zero());
            roleContent_ = stage->GetComponent<MainRoleContentView>();
        }
    }
    if (!roleContent_) {
        Engine::Log::Error("[ NewMainPanel:] no stage {}: the characters are not shown",
                           MainRoleContentView::kTemplatePath);
    } else {
        MainRoleContentView* stage = roleContent_.Get();
        if (GamePlayManager::IsIphoneXDevice() && stage->content)
            stage->content->SetLocalScale(Engine::Vector3{0.34f, 0.34f, 0.34f});
        // The texture takes the screen's size at this moment. It needs its name before the picture
        // is set, because the RawImage is given the name and not the texture object.
        auto texture = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32,
                                                               Engine::RenderTextureFormat::ARGB32);
        texture->SetName("MainRoleContent");
        if (stage->camera) stage->camera->SetTargetTexture(texture);
        if (auto* picture = role->GetComponent<Engine::RawImage>()) {
            picture->SetTexture(texture->name());
            // Full white shows the texture untinted. SlideRole later fades the alpha of this same
            // colour.
            picture->SetColor(Engine::Color{1, 1, 1, 1});
        }
        // The panel keeps its own reference to the texture, so it lives at least as long as this
        // field holds it.
        stageTexture_ = texture;
    }
    // The entries must exist before the builder starts, since it walks characterInfos_ to make the
    // figures.
    UpdateCharacters();
    RestartSkeletons();
}

// ---- entries of the carousel ----

void MainPanel::UpdateCharacters() {
    // Adds an entry for each displayable character whose record has a state above 0 and that is
    // not in the list yet. It can run again after a character is gained: new entries go to the
    // end, so currentIdx_ and the slots of existing entries still mean the same characters.
    int index = 0;
    for (const Character* row : CharacterModel::Instance().GetMainDisplayCharacters()) {
        // Counts skipped rows too. If the second of three rows has state 0, the third gets index 2
        // but sits in slot 1 of characterInfos_. The slides and the figure code work with the
        // slot, not with this number.
        const int position = index++;
        if (!row || RecordOf(row->id)->state() <= 0) continue;
        bool held = false;
        for (const CharacterInfo& info : characterInfos_) held = held || info.character->id == row->id;
        if (held) continue;
        CharacterInfo info;
        info.index = position;
        // The entry owns a copy of the table row, so it does not depend on the row's lifetime.
        info.character = std::make_shared<const Character>(*row);
        characterInfos_.push_back(std::move(info));
    }
    UpdateSlideButtons();
    UpdateCharacterInfo();
    if (Engine::GameObject* role = PanelParts::Find<Engine::GameObject>(gameObject(), "role")) {
        UIInput::AddSwipeLeft(role, this, [this](float d) { OnSwipeLeft(d); });
        UIInput::AddSwipeRight(role, this, [this](float d) { OnSwipeRight(d); });
    }
}

void MainPanel::OnSwipeLeft(float distance) {
    // The distance must exceed the minimum; one exactly equal to it does nothing. A swipe to the
    // left brings the next character, a swipe to the right the previous one.
    if (distance > MIN_SLIDE_DISTANCE) SlideRole(false, false);
}

void MainPanel::OnSwipeRight(float distance) {
    if (distance > MIN_SLIDE_DISTANCE) SlideRole(true, false);
}

int MainPanel::ShownCharacterId() const {
    // Returns 0 for an empty list or an index out of range. Callers treat an id of 0 or less as
    // "nobody shown", and a positive id tells them that currentIdx_ is a valid slot.
    if (currentIdx_ < 0 || currentIdx_ >= static_cast<int>(characterInfos_.size())) return 0;
    return characterInfos_[static_cast<std::size_t>(currentIdx_)].character->id;
}

std::shared_ptr<SprotoType::CharacterData> MainPanel::ShownRecord() const {
    const int chr = ShownCharacterId();
    return chr > 0 ? RecordOf(chr) : nullptr;
}

// ---- figures ----

bool MainPanel::SkeletonStatesChanged() const {
    // Compares the state each figure was last dressed for with the state in the player's record
    // now. One difference is enough to answer true. UpdateCharacterSkeleton stores the state once
    // it has a figure.
    for (const CharacterInfo& info : characterInfos_)
        if (info.curState != RecordOf(info.character->id)->state()) return true;
    return false;
}

void MainPanel::RestartSkeletons() {
    QUIManager* ui = QUIManager::Instance();
    if (!ui) return;
    // Stops a build still under way, so that two builders do not work through the same list at
    // once.
    if (skeletonBuilder_) ui->StopCoroutine(skeletonBuilder_);
    // On the UI root's object, so the figures are built while the screen is hidden too.
    skeletonBuilder_ = ui->StartCoroutine(BuildSkeletons(Engine::Ref<MainPanel>(this)));
}

Engine::Routine MainPanel::UpdateCharacterSkeletons() { return BuildSkeletons(Engine::Ref<MainPanel>(this)); }

// Makes or refreshes the figures, the shown character's first and at once, then the others one per
// frame to spread the cost. It is static and holds the panel by Ref, because it runs on the UI
// root and the panel can be destroyed between two frames.
Engine::Routine MainPanel::BuildSkeletons(Engine::Ref<MainPanel> self) {
    MainPanel* p = self.Get();
    if (!p) co_return;
    const int first = p->currentIdx_;
    if (first >= 0 && first < static_cast<int>(p->characterInfos_.size()))
        p->UpdateCharacterSkeleton(first, p->characterInfos_[static_cast<std::size_t>(first)]);
    for (std::size_t i = 0;; ++i) {
        p = self.Get();
        if (!p || i >= p->characterInfos_.size()) break;
        if (static_cast<int>(i) == first) continue;
        co_await Engine::EndOfFrame();
        // After the wait both the panel and the list must be checked again: either may have
        // changed during the frame. The entry is looked up only now, so no reference into the
        // vector is held across the wait.
        p = self.Get();
        if (!p || i >= p->characterInfos_.size()) break;
        p->UpdateCharacterSkeleton(static_cast<int>(i), p->characterInfos_[i]);
    }
    // Clears the handle at the end, so RestartSkeletons does not try to stop a finished routine.
    if ((p = self.Get())) p->skeletonBuilder_ = {};
}

// Creates the figure on the first call and on later calls dresses, tints and places the same one
// again, so it can be repeated after a state change. If creation fails it returns before curState
// is stored, and the next build tries again.
void MainPanel::UpdateCharacterSkeleton(int index, CharacterInfo& info) {
    const auto record = RecordOf(info.character->id);
    if (!info.skeleton) {
        info.skeleton = CharacterSkeletonManager::Instance().Create(info.character->skeleton);
        if (!info.skeleton) return;  // logged by the manager
    }
    CharacterSkeleton* figure = info.skeleton.Get();
    info.curState = record->state();
    auto* skins = Ports::Get<OutfitSkins>();
    // Without the outfit port the figure is initialised with an empty skin list.
    figure->Init(skins ? skins->Of(*record) : std::vector<std::string>());
    if (record->state() == 2) {
        // State 2 draws the figure almost black, each channel at 30/255, about 0.12. The character
        // with id 1 also gets alpha 0 in this state and so is not visible at all.
        const float dark = 30.0f / 255.0f;
        figure->SetColor(Engine::Color{dark, dark, dark, info.character->id == 1 ? 0.0f : 1.0f}, true);
    } else {
        figure->SetColor(Engine::Color{1, 1, 1, 1}, true);
    }
    MainRoleContentView* stage = roleContent_.Get();
    Engine::Transform* anchor = stage ? stage->Anchor(index) : nullptr;
    if (!anchor) {
        Engine::Log::Warn("[ NewMainPanel:] the stage has no anchor {} for character {}", index, info.character->id);
        // Falls back to the stage's content node, or to the panel's own transform when there is no
        // stage, so the figure still has a parent.
        anchor = stage && stage->content ? stage->content.Get() : transform();
    }
    figure->SetParent(anchor);
    // A later slot sorts above an earlier one: with panel_order_ 10, slot 2 gets 12.
    figure->SetSortingOrder(index + panel_order_);
    figure->SetLayer("Skeleton");
    figure->TriggerAnimation("main_idle");
    // The anchor's parent is spread out by slot, so slot 2 stands two photo widths to the right.
    // The content fallback is left out, because moving its parent would shift the whole stage.
    if (Engine::Transform* holder = anchor->parent(); holder && stage && anchor != stage->content.Get())
        holder->SetLocalPosition(Engine::Vector3{index * CHARACTER_PHOTO_WIDTH, 0, 0});
    // One figure is active at a time. SlideRole hands this over when a step is half done.
    figure->gameObject()->SetActive(index == currentIdx_);
}

// ---- steps ----

void MainPanel::SlideRole(bool isLeft, bool noDelay) {
    // Moves one character to the left or right and does nothing at either end. currentIdx_ changes
    // at once, before any animation, so a second call during the slide counts from the new slot.
    // The rest runs as a sequence: start the effects and moves, fade the picture out for half the
    // time, swap figures and strip, fade it in again.
    const int last = static_cast<int>(characterInfos_.size()) - 1;
    if (isLeft) {
        if (currentIdx_ <= 0) return;
        --currentIdx_;
    } else {
        if (currentIdx_ >= last) return;
        ++currentIdx_;
    }
    // The quick form still runs the whole sequence, only within 0.01 seconds, so the figure swap
    // and the strip update happen the same way.
    const float time = noDelay ? 0.01f : SWITCH_CHARACTER_TIME;
    Engine::RawImage* role = PanelParts::Find<Engine::GameObject>(gameObject(), "role")
                                 ? PanelParts::Find<Engine::RawImage>(gameObject(), "role")
                                 : nullptr;
    Engine::Ref<Engine::RawImage> picture(role);
    // The tween reads and writes the alpha through a Ref, since the picture may be destroyed while
    // the fade runs. The getter then answers 1 and the setter does nothing.
    auto alpha = [picture] { return picture ? picture->color().a : 1.0f; };
    auto setAlpha = [picture](float a) {
        if (Engine::RawImage* r = picture.Get()) {
            Engine::Color c = r->color();
            c.a = a;
            r->SetColor(c);
        }
    };
    Engine::Ref<MainPanel> self(this);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.AppendCallback([self, noDelay, time] {
        MainPanel* p = self.Get();
        if (!p) return;
        if (!noDelay) {
            if (Engine::GameObject* efx = p->nameEfx_.Get()) {
                // Switching the effect off and on again makes it start anew, even if it is still
                // active from the last step.
                efx->SetActive(false);
                efx->SetActive(true);
            }
            if (Engine::Animator* a = p->animator_.Get()) a->SetTrigger("alt");
        }
        for (std::size_t i = 0; i < p->characterInfos_.size(); ++i) {
            CharacterSkeleton* figure = p->characterInfos_[i].skeleton.Get();
            if (!figure) continue;
            Engine::Transform* t = figure->transform();
            const Engine::Vector3 at = t->localPosition();
            // Each figure's target is its distance in slots from the current one, times the photo
            // width: slot 3 with slot 2 shown goes to one width right, slot 1 to one width left.
            // currentIdx_ is read when the callback runs, so it reflects steps taken meanwhile.
            const float x = (static_cast<float>(i) - static_cast<float>(p->currentIdx_)) * p->CHARACTER_PHOTO_WIDTH;
            Engine::Tweens::LocalMove(t, Engine::Vector3{x, at.y, at.z}, time);
        }
    });
    s.Append(Engine::Tweens::To(alpha, setAlpha, 0.0f, time / 2).SetTarget(role));
    // Runs when the picture has faded to alpha 0, so the change of figure and name is not seen.
    // Only then do the strip and the arrows follow the new index.
    s.AppendCallback([self] {
        MainPanel* p = self.Get();
        if (!p) return;
        for (std::size_t i = 0; i < p->characterInfos_.size(); ++i) {
            CharacterSkeleton* figure = p->characterInfos_[i].skeleton.Get();
            if (!figure) continue;
            const bool shown = static_cast<int>(i) == p->currentIdx_;
            figure->gameObject()->SetActive(shown);
            if (shown) figure->TriggerAnimation("main_idle");
        }
        p->UpdateCharacterInfo();
        p->UpdateSlideButtons();
        QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{p->gameObject()->name()});
    });
    s.Append(Engine::Tweens::To(alpha, setAlpha, 1.0f, time / 2).SetTarget(role));
    s.SetTarget(role ? static_cast<const Engine::Object*>(role) : this);
}

// Reaches a character by as many single steps as it is slots away, each a delayed SlideRole call.
// Step k starts at k times the switch time, when the one before has ended. From slot 1 to slot 4
// there are three steps at 0, 1 and 2 switch times, and the callback comes at 3.
void MainPanel::SlideToCharacter(int chr, std::function<void()> callback, bool noDelay) {
    int target = -1;
    for (std::size_t i = 0; i < characterInfos_.size(); ++i) {
        if (characterInfos_[i].character->id == chr) {
            target = static_cast<int>(i);
            break;
        }
    }
    // An id that is not in the list leaves target at -1, which means a slide to the first
    // character. From slot 2 this plans three steps to the left; two reach slot 0 and SlideRole
    // ignores the third.
    const bool isLeft = target < currentIdx_;
    const int steps = std::abs(target - currentIdx_);
    Engine::Ref<MainPanel> self(this);
    CommonInfoView* bar = commonInfo_.Get();
    for (int k = 0; k < steps; ++k) {
        // In the quick form the steps are not staggered: all of them, and the callback, are due
        // after 0.01 seconds.
        const float at = noDelay ? 0.01f : static_cast<float>(k) * SWITCH_CHARACTER_TIME;
        Engine::Sequence call = DelayedCall(
            at,
            [self, isLeft, noDelay] {
                if (MainPanel* p = self.Get()) p->SlideRole(isLeft, noDelay);
            },
            this);
        // The top bar gets each call for its list of animations.
        if (bar) bar->AddAnim(call);
    }
    // With zero steps the callback still goes through a delayed call and is not run directly from
    // here.
    if (!callback) return;
    const float at = noDelay ? 0.01f : static_cast<float>(steps) * SWITCH_CHARACTER_TIME;
    Engine::Sequence call = DelayedCall(at, std::move(callback), this);
    if (bar) bar->AddAnim(call);
}

// Waits until every entry has its figure, then jumps to the character without the slow slide.
// Sliding earlier would find no figure to move or activate. An empty list counts as complete and
// ends the wait at once.
Engine::Routine MainPanel::SlideToMainCharacter(Engine::Ref<MainPanel> self, int chr) {
    for (;;) {
        MainPanel* p = self.Get();
        if (!p) co_return;
        bool all = true;
        for (const CharacterInfo& info : p->characterInfos_) all = all && static_cast<bool>(info.skeleton);
        // Figures that cannot be made (no template) are not waited for.
        if (all || !p->roleContent_) break;
        co_await Engine::NextFrame();
    }
    if (MainPanel* p = self.Get()) p->SlideToCharacter(chr, nullptr, true);
}

void MainPanel::UpdateSlideButtons() {
    // With no entries last is -1, and both arrows are hidden. With a single entry both are hidden
    // as well, since slot 0 is also the last.
    const int last = static_cast<int>(characterInfos_.size()) - 1;
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "slide_left"),
                         currentIdx_ != 0 && last >= 0);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "slide_right"), currentIdx_ < last);
}

// ---- character strip ----

std::shared_ptr<SprotoType::EncounterData> MainPanel::EncounterOf(int chr) const {
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    if (!common || !common->encounterDatas) return nullptr;
    for (const auto& e : *common->encounterDatas)
        if (e && e->chr() == chr) return e;
    return nullptr;
}

// Refreshes what the screen tells about the shown character from its record and encounter, then
// announces the update. With nobody shown it leaves the strip as it was and sends no event.
void MainPanel::UpdateCharacterInfo() {
    const int chr = ShownCharacterId();
    if (chr <= 0) return;
    // A positive id from ShownCharacterId proves that currentIdx_ is in range.
    const CharacterInfo& info = characterInfos_[static_cast<std::size_t>(currentIdx_)];
    const auto record = RecordOf(chr);

    if (auto* name = PanelParts::Find<Engine::GameObject>(gameObject(), "name")
                         ? PanelParts::Find<Engine::Image>(gameObject(), "name")
                         : nullptr) {
        if (auto sprite = CharacterExtension::GetCharName(*info.character)) {
            name->SetSprite(sprite->name, sprite->size);
            name->SetNativeSize();
        }
    }
    const auto encounter = EncounterOf(chr);
    // With no encounter the state is -1, which matches none of the marks below and hides the
    // group.
    const int state = encounter ? encounter->state() : -1;
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "lover_group"),
                         encounter && state >= 0 && record->cp_state() != 0);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "lover_group/lover_state_1"),
                         state == 0 || state == 1);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "lover_group/lover_state_2"), state == 2);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "lover_group/lover_state_3"), state == 3);
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "lover_group/lover_bg"), state == 3);

    const bool clothLocked = record->fashion_state() < 100;
    if (auto* cloth = PanelParts::Find<Engine::GameObject>(gameObject(), "cloth")
                          ? PanelParts::Find<Engine::Image>(gameObject(), "cloth")
                          : nullptr) {
        const char* spriteName = clothLocked ? "Main_btn_Fashion_gray" : "Main_btn_Fashion";
        AtlasManager* atlas = AtlasManager::Instance();
        auto sprite = atlas ? atlas->GetIconByName(spriteName) : nullptr;
        // If the atlas has no such sprite, the image is given the bare name without a size.
        sprite ? cloth->SetSprite(sprite->name, sprite->size) : cloth->SetSprite(spriteName);
    }
    PanelParts::SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "cloth/cloth_lock"), clothLocked);

    if (auto* wave = PanelParts::Find<Engine::GameObject>(gameObject(), "lover_group/wave")
                         ? PanelParts::Find<Engine::RawImage>(gameObject(), "lover_group/wave")
                         : nullptr) {
        Engine::Rect uv = wave->uvRect();
        // The texture window moves down as cp_rp grows: 0 gives y = 1, 25 gives 0.75 and 100 gives
        // 0.
        uv.y = 1.0f - static_cast<float>(record->cp_rp()) / 100.0f;
        wave->SetUvRect(uv);
    }
    if (auto* rp = PanelParts::Find<Engine::GameObject>(gameObject(), "resonance_num")
                       ? PanelParts::Find<Engine::Text>(gameObject(), "resonance_num")
                       : nullptr)
        rp->SetText(std::to_string(record->rp()));

    MainRedPointData context;
    context.mainChrId = chr;
    // The context must be set before the event goes out, so that a listener reading redPointData
    // finds the character now shown.
    redPointData = context;
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{gameObject()->name()});
}

// ---- lover button ----

void MainPanel::OnloverClick() {
    // Chooses what the lover button opens by the encounter's state: 1 or 2 the encounter panel, 3
    // the sweetie panel after the date events are fetched, 0 the start box. Any other state does
    // nothing.
    const int chr = ShownCharacterId();
    if (chr <= 0) return;
    const auto encounter = EncounterOf(chr);
    // Here a character without an encounter counts as state 0 and may start one, unlike in
    // UpdateCharacterInfo, where it counts as -1.
    const int state = encounter ? encounter->state() : 0;
    Engine::Ref<MainPanel> self(this);
    if (state == 1 || state == 2) {
        ShowUIPanel([chr] { Ports::Call(OpenEncounterPanel{chr}); }, true);
    } else if (state == 3) {
        if (RecordOf(chr)->cp_state() != 1) {
            MessageTips::Show(std::string("您和他还不是恋人~"));
            return;
        }
        // The panel opens from the fetch's callback. The main panel may be gone by then, hence the
        // Ref.
        Ports::Call(FetchDateEvents{chr, [self, chr] {
                                        if (MainPanel* p = self.Get())
                                            p->ShowUIPanel([chr] { Ports::Call(OpenSweetiePanel{chr}); }, true);
                                    }});
    } else if (state == 0) {
        CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
        // Below 1 the start box opens directly. From 1 on the standing-picture dialogue is played
        // first and gets the start box as its callback.
        if (!common || common->encountGuide < 1) {
            ShowEncounterStartBox(chr);
            return;
        }
        auto next = [self, chr](int) {
            if (MainPanel* p = self.Get()) p->ShowEncounterStartBox(chr);
        };
        // Without the dialogue player the start box comes at once.
        if (!Ports::Call(PlayStandingPicDialog{UILevel::Level2,
                                               ConstDataModel::Instance().GetIntById(kEncounterDialogueConst), next}))
            next(0);
    }
}

void MainPanel::ShowEncounterStartBox(int chr) {
    Engine::Ref<MainPanel> self(this);
    const DocModel& docs = DocModel::Instance();
    MessageBox::ShowWithCancel(docs.GetDocContentById(kEncounterTitleDoc), docs.GetDocContentById(kEncounterTextDoc), "",
                               "", [self, chr](MsgBoxBtnType type) {
                                   if (type == MsgBoxBtnType::OK) {
                                       Ports::Call(StartEncounter{chr, [self] {
                                                                      // Runs the click again after the start, so the state
                                                                      // held by then decides which panel opens.
                                                                      if (MainPanel* p = self.Get()) p->OnloverClick();
                                                                  }});
                                   } else if (type == MsgBoxBtnType::Cancel) {
                                       Ports::Call(StartEncounter{-1, nullptr});  // declined
                                   }
                               });
}

// ---- guide hooks ----

bool MainPanel::HandleGuideStart(const GuideAction* action) {
    // Tells whether a guide step may start for the shown character. actionUIData is split at
    // semicolons, and each "cp:" entry must match the character's cp_state; other entries are
    // ignored. No action, or no such entry, means yes.
    const GuideAction* step = action;
    if (!step) return true;
    const std::string& data = step->actionUIData;
    std::size_t at = 0;
    while (at <= data.size()) {
        std::size_t end = data.find(';', at);
        // The last entry needs no closing semicolon. Setting at to end + 1 then puts it past the
        // size and ends the loop; empty data passes through once as an empty entry.
        if (end == std::string::npos) end = data.size();
        const std::string entry = data.substr(at, end - at);
        at = end + 1;
        if (entry.rfind("cp:", 0) != 0) continue;
        const int wanted = StringHelper2::ToInt(entry.substr(3), -99);
        // HeldRecord is used rather than RecordOf, because a missing record must fail the
        // condition. A new empty record could match the wanted value by its default.
        const auto record = HeldRecord(ShownCharacterId());
        if (!record || record->cp_state() != wanted) return false;
    }
    return true;
}

bool MainPanel::HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) {
    // Handles the two kinds of guide step that turn the carousel and leaves the rest to UIPanel.
    // In each branch the callback has to be passed on or called, since the guide waits for it to
    // continue.
    const GuideAction* step = action;
    if (step && step->id == kGuideNextCharacter) {
        SlideRole(false, false);
        // Called as soon as the step is started, without waiting for the slide, and also when the
        // last character is already shown.
        if (callback) callback();
        return true;
    }
    if (step && step->actionData.rfind("slide:", 0) == 0) {
        const std::string rest = step->actionData.substr(6);
        const int chr = StringHelper2::ToInt(rest, -1);
        // "slide:12" gives 12 and goes on. An explicit "-1" is let through and slides to the first
        // character, while text that does not parse also gives -1 and is told apart by comparing
        // the string.
        if (chr < 0 && rest != "-1") {
            // Not a character id: nothing to slide to, the guide goes on.
            Log("slide target '" + rest + "' is not a character id");
            if (callback) callback();
            return true;
        }
        Log("SlideToCharacter " + std::to_string(chr));
        // Here the callback runs only after the time of all steps has passed.
        SlideToCharacter(chr, std::move(callback), false);
        return true;
    }
    return UIPanel::HandleGuideAction(action, target, std::move(callback));
}

// Answers with the whole panel's rectangle, whatever the step or its data.
Engine::RectTransform* MainPanel::HandleGuideUIData(const GuideAction*, const std::string&) { return rectTransform(); }

}  // namespace Norvane
