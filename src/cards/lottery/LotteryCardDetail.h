#pragma once
// The detail of the card the lottery gave: its tile, name and description, and a close button
// that calls the caller back (the caller hides the view).
//
// Parts by path: card2d (the tile's reference), cardtitle, carddesc, DetailCloseBtn.
#include "engine/Component.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class Cards2dView;
struct ArticleAttr;

class LotteryCardDetail : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryCardDetail";
    static constexpr int kTileSorting = 200;

    void SetData(const ArticleAttr* data, std::function<void()> callback);

    Engine::Button* DetailCloseBtn = nullptr;
    Engine::GameObject* card2dReference = nullptr;
    Cards2dView* card2d = nullptr;
    Engine::Text* cardtitle = nullptr;
    Engine::Text* carddesc = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    std::function<void()> _Callback;
    bool bound_ = false;
};

}  // namespace Norvane
