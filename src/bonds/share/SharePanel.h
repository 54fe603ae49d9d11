#pragma once
// The common share chooser with five targets ("wechat", "wechat_timeline", "qq", "weibo",
// "qzore"). A target shares the passed picture, or a random picture of the Share row, through
// ShareManager; the chooser then closes with a fade, and the success callback runs later, only
// when the platform reports that share done (never on its failure, never twice). The backdrop (`cover`) closes it without sharing.
// Opened by name with no data it shares a picture of row 0.
//
// Parts: cover (Button, blurred backdrop), label, wechat, wechat_timeline, qq, weibo, qzore,
// tips_bg, tips_bg/tips.
#include "bonds/share/SharePanelData.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

struct Share;

class SharePanel : public UIPanel {
public:
    static constexpr const char* NAME = "SharePanel";
    static constexpr const char* kSharePictureFolder = "Textures/Texture/Share/";

    void OnBack();
    // Shares to the named target; an unknown name shares nothing.
    void Share(const std::string& type);
    std::shared_ptr<Engine::Texture2D> GetRandomTexture() const;

    const SharePanelData& openData() const { return *mData; }
    Engine::GameObject* tipsFrame() const;
    Engine::Text* tips() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<SharePanelData> mData;
    const Norvane::Share* data = nullptr;
    Engine::Ref<Engine::Button> cover_, wechat_, wechat_timeline_, qq_, weibo_, qzore_;
    Engine::Ref<Engine::GameObject> tips_bg_;
    Engine::Ref<Engine::Text> tips_;
};

}  // namespace Norvane
