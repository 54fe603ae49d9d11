#pragma once
// One node of a chapter map drawn as its own panel: a background, a red dot for a node not yet
// read, a title and a button. InitView puts the view in the state of a CheckPointNodeType.
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

enum class CheckPointNodeType : int { NOTACTIVE = 1, ACTIVEUNREADED = 2, ACTIVEREADED = 4 };

class CheckPointNodeData : public UIPanelData {};

class CheckPointNode : public UIPanel {
public:
    static constexpr const char* NAME = "CheckPointNode";

    // NOTACTIVE hides the whole node, ACTIVEUNREADED shows the red dot, ACTIVEREADED hides it;
    // any other value changes nothing.
    void InitView(int type);
    // What a click on the node writes to the log: "开始" + the title's first character + "关卡".
    std::string ClickLine() const;
    void OnNodeClick();

    void ProcessMsg(int, QMsg*) override {}

    Engine::Image* background() const { return bgImage; }
    Engine::Image* redDot() const { return redImage; }
    Engine::Text* title() const { return titleText; }
    Engine::Button* button() const { return nodeButton; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void Bind();

    std::shared_ptr<CheckPointNodeData> mData;
    Engine::Image* bgImage = nullptr;
    Engine::Image* redImage = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Button* nodeButton = nullptr;
};

}  // namespace Norvane
