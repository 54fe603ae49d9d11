#pragma once
// The secrets hub (event 16001): the nine location tiles, the collection progress, the keys and
// reveal mode, the event's introduction and ending dialogues (each played once per record the
// server sends), and the ways to today's exploration, the location details, the key tasks, the
// milestones and the help text, with badges where something can be claimed. It follows every
// record the server pushes; a location just collected plays its appear animation. Closing it with
// nothing left to do clears the event's server badge (ActivityPoint, 16001).
//
// The record shown is the service's stored object; with none stored the hub shows nothing. Tiles
// pair with the locations by position up to the shorter list; the tiles left over are hidden.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivitySecrets;
class SecretsTask;
}  // namespace SprotoType

namespace Norvane {

class ActivitySecretsItem;
class CommonTopBarInfo;

class ActivitySecretsPanelData : public UIPanelData {};

class ActivitySecretsPanel : public UIPanel {
public:
    static constexpr int kTiles = 9;
    static constexpr int kHelpDoc = 6531;
    static constexpr int kBubbleDoc = 1810;
    static constexpr float kSwitchSeconds = 0.3f;

    using Record = std::shared_ptr<SprotoType::ActivitySecrets>;

    // Whether closing the hub keeps the event's server badge: something claimable, a free
    // exploration open, a secret to collect, or a key and a secret to reveal.
    static bool KeepsBadge(const SprotoType::ActivitySecrets& data);
    // The first location (by position) that went from 2 in the old record to 3 in the new; -1.
    static int GetNewIncomId(const SprotoType::ActivitySecrets* oldData, const SprotoType::ActivitySecrets& newData);

    // Plays a standing-picture dialogue; `ended` (may be empty) runs when it ends.
    void OpenSpd(int spdId, std::function<void()> ended);
    void OncheckBtnClick();
    void OnSecretItemClick(const std::shared_ptr<SprotoType::SecretsTask>& task);
    void StartCheckAnimOut();

    const Record& secretsData() const { return _secretsData; }
    bool isCovering() const { return _isCovering; }
    ActivitySecretsItem* secretItem(int index) const;
    Engine::Button* taskBtn() const;
    Engine::Button* todayBtn() const;
    Engine::Button* todayBubble() const;
    Engine::Text* todayBubbleText() const;
    Engine::Button* helpBtn() const;
    Engine::Button* checkBtn() const;
    Engine::Image* keyImage() const;
    Engine::Text* keyNum() const;
    Engine::Button* rewardBtn() const;
    Engine::GameObject* collecting() const;
    Engine::Text* collectionNum() const;
    Engine::GameObject* collected() const;
    Engine::Button* coverMask() const;
    Engine::Button* backBtn() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void Refresh();
    void RefreshSpd();
    void RefreshSecretList();
    void RefreshProgress();
    void RefreshKeyNum();
    void RefreshFreeTips();
    void OnActivitySecretsDataUpdate(int key, const EventArgs& args);
    void PlayAnimation(std::string_view state);
    Engine::Routine CheckAnimIn();
    Engine::Routine CheckAnimOut();

    std::shared_ptr<ActivitySecretsPanelData> mData;
    Record _secretsData;
    bool _isCovering = false;
    std::vector<Engine::Ref<ActivitySecretsItem>> secretItem_;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::Button> taskBtn_;
    Engine::Ref<Engine::Button> todayBtn_;
    Engine::Ref<Engine::Button> todayBubble_;
    Engine::Ref<Engine::Text> todayBubbleText_;
    Engine::Ref<Engine::Button> helpBtn_;
    Engine::Ref<Engine::Button> checkBtn_;
    Engine::Ref<Engine::Image> keyImage_;
    Engine::Ref<Engine::Text> keyNum_;
    Engine::Ref<Engine::Button> rewardBtn_;
    Engine::Ref<Engine::GameObject> collecting_;
    Engine::Ref<Engine::Text> collectionNum_;
    Engine::Ref<Engine::GameObject> collected_;
    Engine::Ref<Engine::Button> coverMask_;
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Norvane
