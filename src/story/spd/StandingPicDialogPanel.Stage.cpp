// The player's off-screen stage: its render picture, the characters loaded once each and placed
// at the five positions, greyed while another speaks, their actions and mouths, and their outfits
// during the dialogue.
#include "story/spd/StandingPicDialogPanel.h"

#include "story/spd/SPDialogPhoneView.h"
#include "story/spd/SPDialogViewHelp.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTweens.h"
#include "figures/CharacterNPCControl.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/SPDRoleContentView.h"
#include "outfits/FashionModel.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "tables/CharacterModel.h"
#include "tables/SPDialogueModel.h"
#include "tables/SkeletonActionModel.h"
#include "ui/panels/QUIManager.h"

#include <algorithm>
#include <limits>

namespace Norvane {

using spdview::SetShown;

namespace {

// The render texture is registered under this name and roles_ asks for it by the same name, so
// both uses must agree.
constexpr const char* kStageTexture = "SpdRoleContent";
constexpr const char* kSkeletonLayer = "Skeleton";
// The figures stand far to the side of the panel. The player sees them through the texture shown
// in roles_, not at this place.
constexpr Engine::Vector3 kStagePlace{-1000, 0, 0};

CharEnum Chr(int id) { return static_cast<CharEnum>(id); }

// v in the local frame of t (a direction: rotation and scale, no position).
Engine::Vector3 InverseTransformVector(const Engine::Transform& t, Engine::Vector3 v) {
    // The rotation is undone first and then the scale. With no rotation and a scale of 0.5, (2, 4,
    // 0) becomes (4, 8, 0). An axis with scale 0 gives 0 instead of a division by zero.
    const Engine::Vector3 r = Engine::Quaternion::Inverse(t.rotation()) * v;
    const Engine::Vector3 s = t.lossyScale();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(r.x, s.x), div(r.y, s.y), div(r.z, s.z)};
}

}  // namespace

// ---- set-up ----

void StandingPicDialogPanel::SetUpFashion() {
    const SPDialogue* row = Row();
    // A replay starts from the outfits stored in its record, live play from an empty set. The
    // outfit of the dialogue row is added on top in both cases. mData must be set before this
    // call.
    if (mData->isRecord && mData->record) fashion = SPDialogFashionData::FromString(mData->record->fashion());
    else fashion = SPDialogFashionData{};
    if (!row || row->fashion == "-1") return;
    // Ids without a fashion row are left out, so they never reach the figures.
    for (int id : StringHelper::String2IdList(row->fashion, ';'))
        if (FashionModel::Instance().GetFashionById(id)) fashion.AddForceFashion(row->chr, id);
}

void StandingPicDialogPanel::SetUpStage() {
    stageTexture_ = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32,
                                                            Engine::RenderTextureFormat::ARGB32);
    stageTexture_->SetAutoGenerateMips(false);
    // The texture gets its name before roles_ looks it up by that name.
    stageTexture_->SetName(kStageTexture);
    stageTexture_->Create();
    if (Engine::RawImage* picture = roles_.Get()) picture->SetTexture(kStageTexture);

    auto stageTemplate = Engine::Resources::LoadTemplate(kStageTemplate);
    Engine::GameObject* stage = stageTemplate ? Engine::Instantiate(*stageTemplate, main_->gameObject()) : nullptr;
    role_content = stage ? stage->GetComponent<SPDRoleContentView>() : nullptr;
    // Without a usable stage the dialogue still runs. role_content stays null, and the methods
    // that load, place, park or grey figures check for it.
    if (!role_content) {
        ShowLog(std::string("the stage template ") + kStageTemplate + " is missing; no character is shown");
        if (stage) Engine::Destroy(stage);
    } else {
        Engine::Transform* t = stage->transform();
        t->SetLocalScale(Engine::Vector3::one());
        t->SetLocalPosition(kStagePlace);
        // The stage sleeps until DrawRoleImage places the first speaker.
        stage->SetActive(false);
        QUIManager* ui = QUIManager::Instance();
        Engine::Camera* uiCamera = ui ? ui->UICamera() : nullptr;
        if (Engine::Camera* camera = role_content->camera.Get()) {
            camera->SetTargetTexture(stageTexture_);
            Engine::Transform* content = role_content->content.Get();
            if (uiCamera && content) {
                // The stage camera takes the position of the interface camera, expressed in the
                // scale and rotation of the content node.
                camera->transform()->SetLocalPosition(InverseTransformVector(*content, uiCamera->transform()->position()));
                const float contentScale = content->lossyScale().x;
                // The ratio of the two world scales makes up for the scale of the content node: 1
                // against 0.01 gives 100. A content scale of 0 falls back to 1.
                const float scale = contentScale == 0 ? 1.0f : uiCamera->transform()->lossyScale().x / contentScale;
                camera->transform()->SetLocalScale(Engine::Vector3::one() * scale);
            }
            // The stage camera is orthographic only if the interface camera is the manager's 2D
            // one.
            camera->SetOrthographic(uiCamera && ui && uiCamera == ui->mCamera2D());
        }
    }
    // The picture starts transparent. LoadSkeleton fades it in when it finds the alpha at 0, so an
    // empty stage is not shown.
    if (Engine::RawImage* picture = roles_.Get()) picture->SetColor({1, 1, 1, 0});
}

// ---- characters ----

CharacterSkeleton* StandingPicDialogPanel::GetSkeleton(int charId) {
    if (charId < 1) return nullptr;
    // A figure is loaded once and then reused. If the stored one has been destroyed its reference
    // gives null, and it is loaded again.
    if (auto it = skeletons.find(Chr(charId)); it != skeletons.end())
        if (CharacterSkeleton* sk = it->second.Get()) return sk;
    return LoadSkeleton(charId);
}

CharacterSkeleton* StandingPicDialogPanel::GetSkeleton(SPDialogPosition position) {
    // The lookup by position never loads anything: a free position or a destroyed figure gives
    // null.
    if (!charPositions.Contains(position)) return nullptr;
    auto it = skeletons.find(charPositions.Get(position));
    return it == skeletons.end() ? nullptr : it->second.Get();
}

CharacterSkeleton* StandingPicDialogPanel::LoadSkeleton(int charId) {
    const Character* row = CharacterModel::Instance().GetCharacterById(charId);
    if (!row || !role_content) {
        ShowLog("no figure for character " + std::to_string(charId));
        return nullptr;
    }
    CharacterSkeleton* sk = CharacterSkeletonManager::Instance().Create(row->skeleton);
    if (!sk) return nullptr;
    // The figure gets the outfits known at this moment. Later changes reach it through
    // ChangeFashion.
    sk->Init(fashion.GetSkins(charId));
    sk->SetLayer(kSkeletonLayer);
    skeletons[Chr(charId)] = sk;
    // A new figure waits in the parking place until DrawRoleImage puts it on the stage.
    HideCharacter(sk);
    // The fade starts only from a transparent picture, so loading another character later does not
    // restart it.
    if (Engine::RawImage* picture = roles_.Get(); picture && picture->color().a <= std::numeric_limits<float>::epsilon())
        Engine::UiTweens::Fade(picture, 1, kFade);
    return sk;
}

void StandingPicDialogPanel::HideCharacter(CharacterSkeleton* sk) {
    if (!sk || !role_content) return;
    Engine::Transform* parking = role_content->hide.Get();
    if (!parking) return;
    // Parking means moving the figure under the hide node. It stays loaded, and its entry in
    // charPositions is left as it is.
    sk->transform()->SetParent(parking, false);
    sk->transform()->SetLocalPosition(Engine::Vector3::zero());
}

void StandingPicDialogPanel::HideCharacter(SPDialogPosition position) { HideCharacter(GetSkeleton(position)); }

void StandingPicDialogPanel::HideAllSkeleton() {
    for (auto& [chr, sk] : skeletons) HideCharacter(sk.Get());
}

void StandingPicDialogPanel::DrawRoleImage(bool isRole, int charId, SPDialogPosition position, const std::string& action,
                                           const std::string& emoji, const std::string& specialAction) {
    // When no character of the stage speaks, nobody is moved and all four places are greyed, as
    // far as SetCharacterGray allows.
    if (!isRole) {
        for (SPDialogPosition p :
             {SPDialogPosition::LEFT, SPDialogPosition::RIGHT, SPDialogPosition::MIDDLE, SPDialogPosition::FRONT})
            SetCharacterGray(p);
        return;
    }
    CharacterSkeleton* speaker = GetSkeleton(charId);
    if (!speaker || !role_content) return;
    Engine::Transform* content = role_content->content.Get();
    speaker->SetParent(content);
    // The former holder has to be parked before the position is given to the speaker, because
    // afterwards it can no longer be found by that position.
    if (CharacterSkeleton* holder = GetSkeleton(position); holder && holder != speaker) HideCharacter(holder);
    charPositions.Set(Chr(charId), position);
    if (!role_content->gameObject()->activeSelf()) role_content->gameObject()->SetActive(true);

    auto greyAbove = [&](SPDialogPosition p) {
        if (CharacterSkeleton* sk = GetSkeleton(p); sk && sk != speaker) {
            // The listener is drawn one step above the panel and the speaker two, so the speaker
            // covers the listener where they overlap.
            sk->SetSortingOrder(panel_order + 1);
            SetCharacterGray(p);
        }
    };
    auto park = [&](SPDialogPosition p) {
        // The speaker may still be listed at another position after moving, so it is left out
        // here.
        if (CharacterSkeleton* sk = GetSkeleton(p); sk && sk != speaker) HideCharacter(sk);
    };
    // Left and right share the stage, while middle and front stand alone. If A stands left and B
    // speaks on the right, A turns grey and stays; if C then speaks in the middle, both are
    // parked.
    switch (position) {
        case SPDialogPosition::LEFT:
            greyAbove(SPDialogPosition::RIGHT);
            park(SPDialogPosition::MIDDLE);
            park(SPDialogPosition::FRONT);
            break;
        case SPDialogPosition::RIGHT:
            greyAbove(SPDialogPosition::LEFT);
            park(SPDialogPosition::MIDDLE);
            park(SPDialogPosition::FRONT);
            break;
        case SPDialogPosition::MIDDLE:
            park(SPDialogPosition::LEFT);
            park(SPDialogPosition::RIGHT);
            park(SPDialogPosition::FRONT);
            break;
        case SPDialogPosition::FRONT:
            park(SPDialogPosition::LEFT);
            park(SPDialogPosition::RIGHT);
            park(SPDialogPosition::MIDDLE);
            break;
        default:
            break;
    }
    // The speaker itself stands on the stage again (it may have been parked at another place).
    if (speaker->transform()->parent() != content) speaker->SetParent(content);

    Engine::Transform* mark = role_content->GetReference(position, Chr(charId));
    // A speaker who was greyed as a listener gets the full colour back.
    speaker->SetColor({1, 1, 1, 1}, false);
    speaker->SetSortingOrder(position == SPDialogPosition::NONE ? panel_order : panel_order + 2);
    // The mark depends on both the position and the character, so figures can have their own place
    // and size. Without a mark the speaker keeps its current place and scale.
    if (mark) {
        speaker->transform()->SetPosition(mark->position());
        speaker->transform()->SetLocalScale(mark->localScale());
    }
    if (auto* npc = speaker->GetComponent<CharacterNPCControl>())
        npc->Set(curBlockNode ? curBlockNode->extraData : std::string());
    // Action, emoji and special action are triggered in this order, and empty ones are skipped.
    TriggerCharacterAnimation(speaker, action);
    TriggerCharacterAnimation(speaker, emoji);
    TriggerCharacterAnimation(speaker, specialAction);
}

void StandingPicDialogPanel::SetCharacterGray(SPDialogPosition position) {
    // Nobody is greyed while the phone shows a call.
    if (!role_content || (phone && phone->isCalling)) return;
    Engine::Transform* parking = role_content->hide.Get();
    int onStage = 0;
    // Figures that are parked or scaled to zero do not count as present, while inactive ones do.
    // With fewer than two left, nobody is greyed: a single figure stays bright while a narrator
    // speaks.
    for (CharacterSkeleton* sk : role_content->gameObject()->GetComponentsInChildren<CharacterSkeleton>(true)) {
        const Engine::Vector3 s = sk->transform()->localScale();
        if (s.x == 0 && s.y == 0 && s.z == 0) continue;
        if (sk->transform()->parent() == parking) continue;
        ++onStage;
    }
    if (onStage < 2) return;
    if (CharacterSkeleton* sk = GetSkeleton(position)) sk->SetColor(gray, false);
}

void StandingPicDialogPanel::TriggerCharacterAnimation(CharacterSkeleton* sk, const std::string& action) {
    if (!sk || action.empty()) return;
    int id = 0;
    // The text holds the id of an action row, not an animation name. Text that is not a number, or
    // an id without a row, triggers nothing.
    if (!StringHelper2::TryParseInt(action, id)) return;
    if (const SkeletonAction* row = SkeletonActionModel::Instance().GetSkeletonActionById(id))
        sk->TriggerAnimation(row->resName);
}

void StandingPicDialogPanel::StartSpeak(int chr, bool voice) {
    // One mouth moves at a time, so the previous speaker is stopped by force. voiceSpeak is
    // changed after that, since it still belongs to the previous speaker here.
    if (speakingCharacter != 0) StopSpeak(voiceSpeak, true);
    voiceSpeak = voice;
    if (CharacterSkeleton* sk = GetSkeleton(chr)) {
        // The speaker is noted only if its figure exists, so 0 keeps meaning that nobody speaks.
        speakingCharacter = chr;
        sk->SetSpeak(true);
    }
}

void StandingPicDialogPanel::StopSpeak(bool voice, bool forceStop) {
    // Unless forced, a stop must be of the same kind as the start: the end of a voice does not
    // close a mouth that was opened for a line without one.
    if (!forceStop && voice != voiceSpeak) return;
    if (speakingCharacter == 0) return;
    // The map is searched directly, because GetSkeleton would load a missing figure just to close
    // its mouth.
    auto it = skeletons.find(Chr(speakingCharacter));
    speakingCharacter = 0;
    if (it != skeletons.end())
        if (CharacterSkeleton* sk = it->second.Get()) sk->SetSpeak(false);
}

bool StandingPicDialogPanel::IsSkeletionActionUnskip() const {
    const SkeletonActionModel& actions = SkeletonActionModel::Instance();
    // All loaded figures are asked, including parked ones. One running animation marked as not
    // skippable is enough.
    for (const auto& [chr, ref] : skeletons) {
        const CharacterSkeleton* sk = ref.Get();
        if (!sk) continue;
        for (const std::string& name : sk->GetCurAnimations())
            if (actions.IsSkeletonActionUnskips(name)) return true;
    }
    return false;
}

// ---- outfits ----

void StandingPicDialogPanel::ChangeFashion(const ArticleDialog::ExtraBlockNode& node) {
    std::string ids = node.ChangeFashionIds;
    // Line breaks in the node's text would spoil the comparison with -1 and the splitting below.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](char c) { return c == '\n' || c == '\r'; }), ids.end());
    const int chr = node.ChangeFashionCharacter;
    // The earlier forced outfits go first, so a change replaces them and does not add to them.
    // With -1 nothing is added afterwards.
    fashion.ClearForceFashion(chr);
    if (ids != "-1") {
        const std::vector<int> forced = StringHelper::String2IdList(ids, ';');
        for (int id : forced) fashion.AddForceFashion(chr, id);
        fashion.SetUseDefaultHair(chr, false);
        // If the list gives no ids, the form id&2 is tried: 1203&2 splits into 1203 and 2, which
        // forces outfit 1203 and keeps the default hair. A plain list such as 101;102 forces both
        // and turns the default hair off.
        if (forced.empty()) {
            const std::vector<std::string> parts = StringHelper::String2StringList(ids, '&', "");
            int id = 0;
            if (parts.size() == 2 && parts[1] == "2" && StringHelper2::TryParseInt(parts[0], id)) {
                fashion.AddForceFashion(chr, id);
                fashion.SetUseDefaultHair(chr, true);
            }
        }
    }
    // A figure already loaded needs its skins set again. One that is not loaded yet is loaded by
    // this call, already with the new outfits.
    if (CharacterSkeleton* sk = GetSkeleton(chr)) sk->SetSkin(fashion.GetSkins(chr));
}

}  // namespace Norvane
