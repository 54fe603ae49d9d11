/*
 * Wraps widget events as streams and lets streams drive widgets. Each function keeps an
 * Engine::Ref instead of the raw pointer, because a stream may be subscribed, fire or be disposed
 * after the widget is destroyed. The event streams share Listen, which ties one listener to one
 * disposable, so each subscription adds and removes its own.
 */
#include "devtools/framework/rx/UiStreams.h"

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvane::Rx {
namespace {

// A listener on one of the widget's events, removed on dispose while the widget lives.
template <class W, class Event>
DisposablePtr Listen(W* widget, Event W::*event, typename Event::Callback fn) {
    // A widget that is already gone at subscribe time gives an empty disposable, and no listener
    // is added.
    if (!widget) return Disposable::Empty();
    const int id = (widget->*event).AddListener(std::move(fn));
    Engine::Ref<W> ref(widget);
    // The id picks out just this listener, so disposing one subscription leaves the others on the
    // same event in place.
    return Disposable::Create([ref, event, id] {
        if (W* w = ref.Get()) (w->*event).RemoveListener(id);
    });
}

}  // namespace

Observable<Unit> UiStreams::OnClickAsObservable(Engine::Button* button) {
    Engine::Ref<Engine::Button> ref(button);
    return Observable<Unit>([ref](const Observer<Unit>& o) {
        return Listen(ref.Get(), &Engine::Button::onClick, [o] { o.OnNext(Unit{}); });
    });
}

Observable<bool> UiStreams::OnValueChangedAsObservable(Engine::Toggle* toggle) {
    Engine::Ref<Engine::Toggle> ref(toggle);
    return Observable<bool>([ref](const Observer<bool>& o) {
        Engine::Toggle* t = ref.Get();
        if (!t) return Disposable::Empty();
        // Sent before the listener is added, so the starting value comes ahead of any change, and
        // before the subscriber holds its disposable.
        o.OnNext(t->isOn());
        return Listen(t, &Engine::Toggle::onValueChanged, [o](bool on) { o.OnNext(on); });
    });
}

Observable<std::string> UiStreams::OnValueChangedAsObservable(Engine::InputField* input) {
    Engine::Ref<Engine::InputField> ref(input);
    return Observable<std::string>([ref](const Observer<std::string>& o) {
        Engine::InputField* f = ref.Get();
        if (!f) return Disposable::Empty();
        o.OnNext(f->text());
        return Listen(f, &Engine::InputField::onValueChanged, [o](const std::string& text) { o.OnNext(text); });
    });
}

DisposablePtr UiStreams::SubscribeToInteractable(const Observable<bool>& source, Engine::Selectable* widget) {
    Engine::Ref<Engine::Selectable> ref(widget);
    return source.Subscribe([ref](const bool& on) {
        // The source may outlive the widget; later values then do nothing.
        if (Engine::Selectable* w = ref.Get()) w->SetInteractable(on);
    });
}

DisposablePtr UiStreams::SubscribeToText(const Observable<std::string>& source, Engine::Text* text) {
    Engine::Ref<Engine::Text> ref(text);
    return source.Subscribe([ref](const std::string& value) {
        if (Engine::Text* t = ref.Get()) t->SetText(value);
    });
}

}  // namespace Norvane::Rx
