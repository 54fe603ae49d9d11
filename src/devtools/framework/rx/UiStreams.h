#pragma once
// The UI widgets as streams, and streams bound to widgets. A stream of a widget ends its
// listener when disposed and delivers nothing once the widget is gone. The value streams of a
// toggle and a text box start with the widget's value at the time of subscribing.
#include "devtools/framework/rx/Observable.h"

#include <string>

namespace Engine {
class Button;
class InputField;
class Selectable;
class Text;
class Toggle;
}  // namespace Engine

namespace Norvane::Rx {

class UiStreams {
public:
    static Observable<Unit> OnClickAsObservable(Engine::Button* button);
    static Observable<bool> OnValueChangedAsObservable(Engine::Toggle* toggle);
    static Observable<std::string> OnValueChangedAsObservable(Engine::InputField* input);

    // Each value switches whether the widget can be used.
    static DisposablePtr SubscribeToInteractable(const Observable<bool>& source, Engine::Selectable* widget);
    // Each value becomes the text.
    static DisposablePtr SubscribeToText(const Observable<std::string>& source, Engine::Text* text);
};

}  // namespace Norvane::Rx
