#pragma once
// The book of one character on the reading screen: the text with the character's book picture,
// read page by page. The engine's text lays out one page, so a book holds one page; paging on
// from the last page runs the finished-reading callback. After Init both page controls are
// hidden (their fading groups at alpha 0) and come back a frame later (two at the first or the
// last page), interactive only where there is a page to turn to.
// Parts: rawImage, content (text), prevPage, nextPage (each with its CanvasGroup).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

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

    static Engine::Routine CheckControls(Engine::Ref<ChrReadBook> self);

    Engine::Ref<Engine::CanvasGroup> _PrevCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> _NextCanvasGroup;
    std::function<void()> _FinishedReading;
    Engine::RoutineHandle check_;
    bool bound_ = false;
};

}  // namespace Norvane
