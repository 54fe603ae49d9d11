#pragma once
// Where a screen shows one dressed character: owns the character's figure, creates it under a
// chosen parent, dresses it in the outfit the character wears (Init) or in given outfit ids
// (ChangeAvatar), and shows it 0.2 s after each Init with the idle animation.
//
//   auto* avatar = figure->gameObject()->GetOrAddComponent<AvatarSystem>();
//   avatar->ChrId = 1;
//   avatar->Init(1, false, nullptr);      // the worn outfit, shown 0.2 s later
//   avatar->ChangeAvatar({10002, 11001});  // a choice on the outfit screen
//
// A dresser placed in a scene with AutoInit initialises itself when it starts (its object hidden
// until the show) and tints the figure by the time of day. Template values: "ChrId", "AutoInit",
// "UseCache", "layerMask" (the figure goes to the layer of the mask's highest bit; 1: layer 0).
// Destroying the dresser cancels a pending show.
#include "engine/Component.h"
#include "engine/DelayedCalls.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tables/CharacterModel.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
class Transform;
}  // namespace Engine

namespace Norvane {

class CharacterSkeleton;

class AvatarSystem : public Engine::Component {
public:
    static constexpr const char* kTypeName = "AvatarSystem";
    static constexpr double kShowDelay = 0.2;
    static constexpr const char* kIdleTrigger = "main_idle";
    static void RegisterType();

    int ChrId = 0;
    bool AutoInit = false;
    bool UseCache = false;
    int layerMask = 1;
    Engine::Ref<Engine::Transform> chrParent;
    // The character's table row; empty until the first lookup.
    Character character;
    // Part name -> its renderers (the two mesh operations only).
    std::map<std::string, std::vector<Engine::Ref<Engine::Renderer>>> wearingData;

    // The figure: the one held, else the one on this object, else a new one of the character's
    // skeleton under chrParent. Moved to the layer of layerMask; not initialised here. Null when
    // the figure cannot be made.
    CharacterSkeleton* characterSkeleton();
    // Dresses the figure (made when needed) in what the character wears and schedules the show.
    void Init(int chrId, bool useCache, Engine::Transform* targetParent);
    // Dresses the figure in the outfit ids.
    void Init(int chrId, const std::vector<int>& fashions, bool useCache);
    // Puts exactly the skins of the outfit ids on the figure (the lover skin last); ids without
    // a row add nothing.
    void ChangeAvatar(const std::vector<int>& fashions);
    void InitAvatar(const std::vector<int>& fashions) { ChangeAvatar(fashions); }
    void ChangeMesh(bool isSuit, const std::vector<std::string>& items);
    // Destroys the figure's object.
    void UnInit();
    // Characters 1 to 4 in their first outfit (10000, 20000, ...); nothing for others.
    void TestInit();
    // Waits 0.2 s; nothing starts it.
    Engine::Routine DelayShowChr();

    void ClearOldSkin(const std::string& part);
    void AddNewSkin(const std::string& part, std::vector<Engine::Ref<Engine::Renderer>> skins);

    // The tint of a character at a time of day (1 day, 2 dusk, 3 night); none for no tint.
    static std::optional<Engine::Color> TintOf(int timePart, int chrId);
    // The resource ids the outfit ids put on (what ChangeAvatar dresses, before the lover skin).
    static std::vector<int> ResIdsOf(const std::vector<int>& fashions);

    bool ShowPending() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LookUpCharacter();
    void ShowChr();

    Engine::Ref<CharacterSkeleton> _characterSkeleton;
    Engine::DelayHandle _delayShowChr;
};

}  // namespace Norvane
