#pragma once
// The book of one character on the reading screen: the text with the character's book picture,
// read page by page. The engine's text lays out one page, so a book holds one page; paging on
// from the last page runs the finished-reading callback.
// Parts: rawImage, content (text), prevPage, nextPage.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class ChrReadBook : public Engine::Component {
public:
    static constexpr const char* TypeName = "ChrReadBook";

    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::Text> content;
    Engine::Ref<Engine::Button> prevPage;
    Engine::Ref<Engine::Button> nextPage;
    int CurrentPage = 1;

    // The book picture of a character ("" outside 1 to 4).
    static std::string BookPicture(int chrId);

    void Init(const std::string& text, int chrId, std::function<void()> finished);
    void OnNextPageClick();
    void OnPrevPageClick();
    int PageCount() const { return 1; }
    void Clear();
    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void UpdateControls();

    std::function<void()> _FinishedReading;
    bool bound_ = false;
};

}  // namespace Norvane
