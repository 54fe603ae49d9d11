/*
 * Turns outfit ids, or the player's worn outfit, into skin names and puts them on one figure.
 * Every path reaches the figure through characterSkeleton(), which makes it on demand and
 * remembers it in a reference that reads null once the figure is destroyed. The Init with a parent
 * also schedules ShowChr, which activates the dresser's object and triggers the idle animation.
 * ChrId and chrParent must be set before the first request for a figure, because they decide which
 * skeleton is made and where it goes.
 */
#include "outfits/AvatarSystem.h"

#include "core/time/TimeManager.h"
#include "core/util/JsonHelper.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionType.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/widgets/UILayers.h"

#include <nlohmann/json.hpp>

namespace Norvane {

void AvatarSystem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<AvatarSystem>(kTypeName);
}

// These names are the keys under which a template supplies its values, so renaming one breaks the
// templates that use it.
void AvatarSystem::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("ChrId", ChrId);
    v.Field("AutoInit", AutoInit);
    v.Field("UseCache", UseCache);
    v.Field("layerMask", layerMask);
}

std::optional<Engine::Color> AvatarSystem::TintOf(int timePart, int chrId) {
    // Rows: dusk, night; columns: characters 1 to 4 (empty: no tint).
    static constexpr const char* kTints[2][4] = {
        {"", "#C3C3C3", "#DDDDDD", "#DEDEDE"},
        {"#BEE4EC", "#D0DCE3", "#E7E7E7", "#D8D8D8"},
    };
    // Keeps both table indices in range, and day (1) leaves here as untinted. Night (3) for
    // character 2 reads kTints[1][1], "#D0DCE3"; dusk (2) for character 1 reads an empty entry and
    // gives no tint.
    if (timePart < 2 || timePart > 3 || chrId < 1 || chrId > 4) return std::nullopt;
    const char* html = kTints[timePart - 2][chrId - 1];
    if (!*html) return std::nullopt;
    return ColorHelp::HtmlStringToColor(html);
}

// Keeps a copy of the row. An unknown id resets it to an empty one, so the skeleton of an earlier
// character is not used by mistake.
void AvatarSystem::LookUpCharacter() {
    const Character* row = CharacterModel::Instance().GetCharacterById(ChrId);
    character = row ? *row : Character{};
}

// A held figure is returned as it is, even if ChrId or chrParent has changed since it was made;
// UnInit has to release it before another skeleton can take its place.
CharacterSkeleton* AvatarSystem::characterSkeleton() {
    if (CharacterSkeleton* held = _characterSkeleton.Get()) return held;
    LookUpCharacter();
    CharacterSkeleton* figure = GetComponent<CharacterSkeleton>();
    if (!figure) {
        figure = CharacterSkeletonManager::Instance().Create(character.skeleton);
        if (!figure) return nullptr;
        Engine::Transform* t = figure->transform();
        // Only a newly made figure is placed; one found on this object keeps its transform.
        t->SetParent(chrParent.Get(), false);
        t->SetLocalRotation(Engine::Quaternion::identity());
        t->SetLocalPosition(Engine::Vector3::zero());
        t->SetLocalScale(Engine::Vector3::one());
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) rect->SetAnchoredPosition(Engine::Vector2{0, 0});
    }
    _characterSkeleton = figure;
    UILayers::SetLayerByMask(figure->transform(), layerMask, true);
    return figure;
}

void AvatarSystem::Init(int chrId, bool useCache, Engine::Transform* targetParent) {
    // Has to come before the first characterSkeleton() call below, which parents a new figure to
    // chrParent.
    chrParent = targetParent ? targetParent : transform();
    ChrId = chrId;
    UseCache = useCache;
    LookUpCharacter();
    const std::vector<std::string> skins = FashionModel::Instance().GetSkins(ChrId);
    // With nothing to wear the figure is neither made nor changed here, but the show is still
    // scheduled, and ShowChr then asks for the figure.
    if (!skins.empty())
        if (CharacterSkeleton* figure = characterSkeleton()) figure->Init(skins);
    _delayShowChr = Engine::Delay(kShowDelay, [this] { ShowChr(); }, Engine::DelayOptions().Unscaled().Target(this));
    if (AutoInit) {
        if (auto tint = TintOf(TimeManager::GetCurTimePart(), ChrId))
            if (CharacterSkeleton* figure = characterSkeleton()) figure->SetColor(*tint, false);
    }
}

void AvatarSystem::ShowChr() {
    gameObject()->SetActive(true);
    _delayShowChr = {};
    if (CharacterSkeleton* figure = characterSkeleton()) figure->TriggerAnimation(kIdleTrigger);
}

bool AvatarSystem::ShowPending() const {
    Engine::Runtime* rt = Engine::Runtime::Current();
    return _delayShowChr && rt && rt->delayedCalls().IsPending(_delayShowChr);
}

// Dresses only: it schedules no show and leaves chrParent as it was, so a new figure goes under
// whatever parent an earlier call set.
void AvatarSystem::Init(int chrId, const std::vector<int>& fashions, bool useCache) {
    ChrId = chrId;
    UseCache = useCache;
    LookUpCharacter();
    ChangeAvatar(fashions);
}

// Keeps the order of the ids and skips those without a row. A suit "-1;12" gives 12 and a suit
// "1;11001&-1" gives 1, its hair piece being left out; a part "3;-1;4" gives 3 and 4.
std::vector<int> AvatarSystem::ResIdsOf(const std::vector<int>& fashions) {
    const FashionModel& catalogue = FashionModel::Instance();
    std::vector<int> resIds;
    for (int id : fashions) {
        const Fashion* row = catalogue.GetFashionById(id);
        if (!row) continue;
        if (row->type != static_cast<int>(FashionType::Suit)) {
            for (int r : FashionModel::PartResIds(row->res)) resIds.push_back(r);
            continue;
        }
        // A suit puts on one resource: its first piece that is neither empty nor -1.
        for (const std::string& piece : StringHelper::String2StringList(row->res, ';')) {
            if (piece.empty() || piece == "-1") continue;
            resIds.push_back(StringHelper2::ToInt(piece, 0));
            break;
        }
    }
    return resIds;
}

void AvatarSystem::ChangeAvatar(const std::vector<int>& fashions) {
    Engine::Log::Debug("{}", JsonHelper::Dump(nlohmann::json(fashions), Formatting::Indented));
    std::vector<std::string> names = FashionModel::ResIdsToSkins(ResIdsOf(fashions));
    // Without a player record for the character there is no lover skin, whatever the outfits are.
    if (const auto record = PlayerInfoProxy::FindCharacter(ChrId); record && record->cp_state() == 1)
        names.push_back(FashionModel::LoverSkin(ChrId));
    ChangeMesh(false, names);
}

void AvatarSystem::ChangeMesh(bool, const std::vector<std::string>& items) {
    if (CharacterSkeleton* figure = characterSkeleton()) figure->SetSkin(items);
}

void AvatarSystem::UnInit() {
    CharacterSkeleton* figure = _characterSkeleton.Get();
    if (!figure) return;
    Engine::Destroy(figure->gameObject());
    // Cleared at once, so the next characterSkeleton() call cannot return the figure being
    // destroyed.
    _characterSkeleton = nullptr;
}

void AvatarSystem::TestInit() {
    if (ChrId < 1 || ChrId > 4) return;
    // The braces select the overload that takes outfit ids, so this dresses the figure without
    // scheduling a show.
    Init(ChrId, {ChrId * 10000}, true);
}

Engine::Routine AvatarSystem::DelayShowChr() { co_await Engine::WaitSeconds(kShowDelay); }

void AvatarSystem::Start() {
    if (!AutoInit) return;
    // Hidden before Init so that the figure stays out of sight until ShowChr activates the object
    // again.
    gameObject()->SetActive(false);
    Init(ChrId, UseCache, nullptr);
    if (CharacterSkeleton* figure = characterSkeleton()) figure->TriggerAnimation(kIdleTrigger);
}

void AvatarSystem::OnDestroy() {
    // The pending call holds a raw this, so it must not outlive the dresser.
    if (_delayShowChr) Engine::KillDelayed(_delayShowChr);
    _delayShowChr = {};
}

void AvatarSystem::ClearOldSkin(const std::string& part) {
    auto it = wearingData.find(part);
    if (it == wearingData.end()) return;
    for (const auto& renderer : it->second) {
        if (Engine::Renderer* r = renderer.Get()) {
            Engine::Log::Info("Destroy {}", r->gameObject()->name());
            Engine::Destroy(r->gameObject());
        }
    }
    it->second.clear();
}

// Replaces the renderers of a part already present in wearingData; for an unknown part nothing is
// stored. The iterator stays valid across ClearOldSkin because that empties the list but keeps the
// map entry.
void AvatarSystem::AddNewSkin(const std::string& part, std::vector<Engine::Ref<Engine::Renderer>> skins) {
    auto it = wearingData.find(part);
    if (it == wearingData.end()) return;
    ClearOldSkin(part);
    it->second = std::move(skins);
}

}  // namespace Norvane
