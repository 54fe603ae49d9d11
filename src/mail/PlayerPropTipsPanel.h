#pragma once
// The banner of a character's rises: the character's name, the resonance counting up, a mark for
// a rise of love value and one row per attribute that rose. It fades in (0.5 s), holds (0.5 s
// when only the resonance rose, else 1 s), fades out (0.5 s) and closes itself. Opened only by
// the pop-up queue, by name, on the topmost layer; the next tip of the queue replaces it.
//
// Property keys: 0 resonance, 1 to 6 the attributes (courage, wisdom, tenacity, kindness,
// temperance, transcendence), 7 love value.
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class PlayerPropTipsPanelData : public UIPanelData {
public:
    int chrId = 0;
    int origin = 0;                  // the resonance before the rise
    std::map<int, int> propChanged;  // property key -> increase
    // Called with true once the banner has faded out (the queued tips leave it unset).
    std::function<void(bool)> callback;
};

class PlayerPropTipsPanel : public UIPanel {
public:
    static constexpr const char* NAME = "PlayerPropTipsPanel";
    static constexpr int kSortIndex = 20040;
    static constexpr int kRpKey = 0;
    static constexpr int kLoveKey = 7;
    static constexpr int kRows = 6;
    static constexpr float kFade = 0.5f;
    static constexpr const char* kCountTweenId = "PlayerPropPanel_RPNumAnim";

    void SetData();

    float addition = 0.5f;
    int StartNum = 0;
    const std::shared_ptr<PlayerPropTipsPanelData>& data() const { return mData; }

    // ---- parts ----
    Engine::CanvasGroup* group() const;
    Engine::Text* nameText() const;
    Engine::Text* rpup() const;
    Engine::Text* rpupadd() const;
    Engine::GameObject* lovevalueup() const;
    Engine::GameObject* subContent() const;
    Engine::GameObject* PropItem(int i) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void OnBeforeDestroy() override;
    void OnDisable() override;

private:
    Engine::Routine ShowRoutine();
    void KillTweens();

    std::shared_ptr<PlayerPropTipsPanelData> mData;
    Engine::RoutineHandle showRoutine_;
    std::array<Engine::Ref<Engine::GameObject>, kRows> PropItems;
    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    Engine::Ref<Engine::Text> nameText_, rpup_, rpupadd_;
    Engine::Ref<Engine::GameObject> lovevalueup_, subContent_, contentBg_;
};

}  // namespace Norvane
