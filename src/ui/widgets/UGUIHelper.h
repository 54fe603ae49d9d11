#pragma once
// The small UI functions nearly every screen calls: templates and children, click and gesture
// binding, layers, effects and badges, fades, blurred backdrops, time texts and repeated rows.
// The feature-entry and reward functions of this class are in UGUIHelper.Entries.cpp (the
// features above the UI layer answer them through ports, core/ports/Ports.h); the panel-facing ones in UGUIHelper.Panels.cpp.
//
// Binding: an action is identified by a key, usually its owner (`this`). Binding with a key
// first removes what that key held on the same event (or, with removeAll, every listener), so
// a screen that binds again on refresh never runs a handler twice. An action bound without a
// key (null) has no identity and is only added.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Template;
class Texture2D;
class Transform;
}  // namespace Engine

namespace Norvane {

class UIPanel;
struct LoadingRow;
struct RewardItem;

class UGUIHelper {
public:
    using Action = std::function<void()>;
    using FloatAction = std::function<void(float)>;

    static constexpr const char* EffectFolder = "Blueprints/Effects/";

    // ---- templates, children and layout ----
    static Engine::Transform* SetParent(Engine::Transform* child, Engine::Transform* parent);
    static Engine::Transform* AddChild(std::string_view path);
    static Engine::Transform* AddChild(Engine::Transform* parent, std::string_view path);
    static Engine::Transform* AddChild(Engine::Transform* parent, Engine::GameObject* templateObject);
    template <class T>
    static T* AddChild(Engine::Transform* parent, std::string_view path);
    static std::shared_ptr<const Engine::Template> LoadTemplateByPath(std::string_view path);
    static void ClearChilds(Engine::Transform* parent);
    static UIPanel* GetSelfUIPanel(Engine::Transform* transform);
    static void FixLayoutGroup(Engine::GameObject* object);

    // ---- input binding ----
    static void AddOnClickEvent(Engine::Button* button, const void* key, Action action, bool removeAll = false);
    static void AddOnClickUIEvent(Engine::Button* button, const void* key, Action action);
    static void AddOnClickEvent(Engine::GameObject* object, const void* key, Action action);
    static void AddSwipeLeft(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddSwipeRight(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddSwipeUp(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddSwipeDown(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddOnLongPressEvent(Engine::Button* button, const void* key, Action action);
    static void AddOnPress(Engine::GameObject* object, const void* key, Action action);

    // ---- layers ----
    static int LayerMaskToLayer(int layerMask);
    // The layer number of a layer name; -1 when the name is unknown.
    static int NameToLayer(std::string_view name);
    static void SetLayer(Engine::Transform* transform, std::string_view layerName, bool includeChildren);
    static void SetLayer(Engine::Transform* transform, int layer, bool includeChildren);
    static void SetLayerByMask(Engine::Transform* transform, int layerMask, bool includeChildren);

    // ---- effects and badges ----
    static Engine::GameObject* AddEffect(std::string_view name, Engine::Transform* parent, UIPanel* panel);
    static Engine::GameObject* AddEffect(std::string_view name, Engine::Transform* parent, int baseSortingOrder);
    static Engine::GameObject* AddEffectIfNotExsit(std::string_view name, Engine::Transform* parent, UIPanel* panel);
    static Engine::GameObject* AddEffectIfNotExsit(std::string_view name, Engine::Transform* parent,
                                                   int baseSortingOrder);
    static Engine::GameObject* ShowEffect(std::string_view name, Engine::Transform* parent, int baseSortingOrder);
    static Engine::GameObject* HideEffect(std::string_view name, Engine::Transform* parent);
    static Engine::GameObject* SetEffectActive(std::string_view name, Engine::Transform* parent, int baseSortingOrder,
                                               bool active);
    static void ClearEffect(std::string_view name, Engine::Transform* parent);
    // The effect under a mask rectangle, sized to cover it: scaled to the mask's width and height
    // divided by the UI root's horizontal scale, and raised by half that vertical scale / 100.
    static Engine::GameObject* AddMaskEffect(std::string_view name, Engine::RectTransform* mask, int baseSortingOrder);
    static void InitPanelEffect(Engine::Transform* transform, int baseSortingOrder);
    static void AddRedPoint(std::string_view name, Engine::Transform* parent, Engine::Vector2 position);

    // ---- looks ----
    static constexpr float FadeDuration = 0.15f;
    static void PanelFadeIn(Engine::GameObject* object);
    static void PanelFadeOut(Engine::GameObject* object);
    static void UpdateBtnState(Engine::Transform* transform, bool valid);
    static void GenerateBlurBackground(Engine::Button* button, bool hideOther);
    static void GenerateBlurBackground(Engine::Image* image, bool hideOther);
    static void GenerateBlurBackground(Engine::RawImage* image, bool hideOther);
    static std::shared_ptr<Engine::Texture2D> ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                           int targetHeight);
    // The shared texture every capture reads the screen into (null before the first capture).
    static std::shared_ptr<Engine::Texture2D> captureTexture();

    // ---- text, time and rows ----
    static std::string Num2Str(int number);
    static std::string ToTimeFormat(std::int64_t startTime, std::int64_t endTime);
    static bool ActivityTimeIsValid(std::int64_t startTime, std::int64_t endTime);
    template <class T>
    static void FillGroupView(T* templ, int count, const std::function<void(int, T*)>& callback);
    template <class T>
    static void UpdateGroupView(T* templ, int count, const std::function<void(int, T*)>& callback);
    static void ShareTo(int /*shareWay*/) {}

    // ---- feature entries and rewards (UGUIHelper.Entries.cpp) ----
    static void HandleEnterLottery();
    static void HandleEnterModel(int mapSceneId);
    // Into the room of character chrId (1-based), coming from map scene mapSceneId.
    static void HandleEnterRoom(int chrId, int mapSceneId);
    static void HandleEnterDreamland();
    static void HandleEnterDeepHyponsis();
    static void HandleEnterDeepDiving();
    // Opens the loading screen with a random loading picture of the system, loading `scene`
    // additively, and calls `loaded` once the scene is in (a warning and nothing while nobody
    // provides the LoadingScreen port).
    static void LoadSceneBehindLoading(const std::string& scene, int loadingSystem, std::function<void()> loaded);
    // The same with a loading picture the caller drew (nullptr: the loading screen's own).
    static void LoadSceneBehindLoading(const std::string& scene, std::shared_ptr<LoadingRow> row,
                                       std::function<void()> loaded);
    static void ShowReward(const std::vector<RewardItem>& items);
    static void ShowRewardTips(const std::vector<RewardItem>& items);
    static void FinishArticle(int articleId);

private:
    // Non-template halves of the row functions.
    static Engine::GameObject* RowParent(Engine::GameObject* templ);
    static Engine::GameObject* CloneRow(Engine::GameObject* templ, Engine::GameObject* parent, int index);
    static void DestroyRow(Engine::GameObject* row);
    static void FinishRows(Engine::GameObject* templ, Engine::GameObject* parent);
    static void StartBlur(Engine::Graphic* graphic, bool hideOther);
};

template <class T>
T* UGUIHelper::AddChild(Engine::Transform* parent, std::string_view path) {
    Engine::Transform* t = AddChild(parent, path);
    return t ? t->gameObject()->template GetComponent<T>() : nullptr;
}

template <class T>
void UGUIHelper::FillGroupView(T* templ, int count, const std::function<void(int, T*)>& callback) {
    if (!templ) return;
    Engine::GameObject* parent = RowParent(templ->gameObject());
    if (!parent) return;
    // The container itself is not a row, even when it carries a T.
    std::vector<Engine::Ref<Engine::GameObject>> old;
    for (T* row : parent->template GetComponentsInChildren<T>(false))
        if (row->gameObject() != templ->gameObject() && row->gameObject() != parent) old.emplace_back(row->gameObject());
    for (auto& row : old) DestroyRow(row.Get());
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* clone = CloneRow(templ->gameObject(), parent, i);
        T* row = clone ? clone->template GetComponent<T>() : nullptr;
        if (row && callback) callback(i, row);
    }
    FinishRows(templ->gameObject(), parent);
}

template <class T>
void UGUIHelper::UpdateGroupView(T* templ, int count, const std::function<void(int, T*)>& callback) {
    if (!templ) return;
    Engine::GameObject* parent = RowParent(templ->gameObject());
    if (!parent) return;
    std::vector<Engine::Ref<T>> rows;
    for (T* row : parent->template GetComponentsInChildren<T>(false))
        if (!row->IsDestroying() && row->gameObject() != parent) rows.emplace_back(row);
    for (int i = 0; i < count; ++i) {
        T* row = i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)].Get() : nullptr;
        if (!row) {
            Engine::GameObject* clone = CloneRow(templ->gameObject(), parent, i);
            row = clone ? clone->template GetComponent<T>() : nullptr;
        }
        if (row && callback) callback(i, row);
    }
    FinishRows(templ->gameObject(), parent);
}

}  // namespace Norvane
