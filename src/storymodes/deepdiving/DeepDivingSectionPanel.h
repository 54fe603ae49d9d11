#pragma once
// The entry of deep diving: the player picks one of the four characters, then one of the three
// sections of that character's story (now, ancient, people). Each section shows the chapter the
// player is at and opens the loading screen that leads to the chapter page; a locked section
// says why. A secret button opens one special story card while it is granted and unread.
// Opened at Level1, without data, without fade, with blur:
//
//   UIMgr::OpenPanel<DeepDivingSectionPanel>(UILevel::Level1, {}, {}, {}, false, true);
//
// Parts: cover (raw image of the blurred capture), role_1 .. role_4 (DeepDivingSectionRoleView),
// now / ancient / people with their _info, _card_bg, _card and _locked parts, secret.
#include "engine/Ref.h"
#include "storymodes/deepdiving/DeepDivingSectionPanelData.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <string>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class DeepDivingSectionRoleView;
struct ArticleAttr;

class DeepDivingSectionPanel : public UIPanel {
public:
    static constexpr int kDocLockedRole = 115;
    static constexpr int kDocLockedSection = 138;
    static constexpr int kDocChapterLine = 271;
    static constexpr int kDocLockedAncient = 7519;  // + character id
    static constexpr int kDocLockedPeople = 7524;
    static constexpr int kSelectSound = 2115;

    // The three sections, in ArticleType order (1 now, 2 ancient, 3 people).
    struct Section {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> info;
        Engine::Ref<Engine::Image> card_bg, card;
        Engine::Ref<Engine::GameObject> locked;
    };

    void ShowDesc(int chr);
    void OnRoleClick(int chr);
    void OnSectionClick(int type);
    void OnSecretClick();
    void OnBack();
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;
    void Show(const UIDataPtr& data) override;

    int curCharacter() const { return curCharacter_; }
    bool isSecretUnlock() const { return isSecretUnlock_; }
    DeepDivingSectionRoleView* roleView(int chr) const;
    const Section& section(int type) const { return sections_[type - 1]; }
    Engine::Button* secret() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void FillNow(const ArticleAttr* chapter);
    void FillAncient(int chr, const ArticleAttr* chapter);
    void FillPeople(int chr, const ArticleAttr* chapter);
    void SetBadgeData();
    void ShowLog(const std::string& line) const;

    std::shared_ptr<DeepDivingSectionPanelData> mData;
    int curCharacter_ = 0;
    bool isSecretUnlock_ = false;
    std::map<int, Engine::Ref<DeepDivingSectionRoleView>> roleViews_;
    Section sections_[3];
    Engine::Ref<Engine::Button> secret_;
    Engine::Ref<Engine::RawImage> cover_;
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Norvane
