#pragma once
// The empty cover that takes every tap on its layer while a scripted sequence plays: opened by
// the block step (BlockAction) and closed by name ("BlockPanel"), for instance by a close step.
// One per type, so opening it twice and closing it once leaves no cover. Its template is the
// cover itself (a full-screen transparent picture that catches the pointer).
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class BlockPanelData : public UIPanelData {};

class BlockPanel : public UIPanel {
public:
    static constexpr const char* NAME = "BlockPanel";

protected:
    void InitUI(const UIDataPtr& data) override;

private:
    std::shared_ptr<BlockPanelData> mData;
};

}  // namespace Norvane
