#pragma once
// The reactive test bench: a scene component that opens UITestReactive and runs one of six small
// tests of the observable layer, chosen by the text typed in a frame:
//
//   "a"  DoubleClick        left-button presses grouped by 0.25 s of quiet: each group logs
//                           "在检测", a group of more than one press "按下次数<n>"
//   "s"  WWW                fetches the picture at pictureUrl and shows it on the panel's image
//                           (pivot at the bottom left), logging its name; a failure logs "请求错误".
//                           It lives in `disposables`, not in the current test
//   "d"  Property           a reactive boolean that logs "值改变" for every value; T flips it
//   "f"  the dispatcher     logs the frame driver of the observable layer
//   "g"  ReactiveSubscribe  a reactive list logging its counts, additions and removals, in a new
//                           `disposables` (the old one is dropped, not disposed), which becomes
//                           the current test
//   "h"  TsfSubscribe       logs every new position of this object's transform
//
// Any other typed text (but a single space) is only echoed. A key disposes the current test
// before the new one starts; the space key disposes everything in `disposables`. The tests write
// through the observable layer's logger "L Log", whose entries the bench copies into the engine
// log. Everything ends when the component goes.
#include "devtools/framework/rx/CompositeDisposable.h"
#include "devtools/framework/rx/Logger.h"
#include "devtools/framework/rx/ReactiveProperty.h"
#include "engine/Component.h"

#include <map>
#include <memory>
#include <string>

namespace Norvane {

class TestReactive : public Engine::Component {
public:
    using Test = void (TestReactive::*)();

    static const Rx::Logger& log();

    std::shared_ptr<Rx::CompositeDisposable> disposables = std::make_shared<Rx::CompositeDisposable>();
    Rx::ReactiveProperty<bool> isChange{false};
    Rx::DisposablePtr CurrentSub;
    // The picture the "s" test fetches; a template sets it as "pictureUrl".
    std::string pictureUrl;

    const std::map<std::string, Test>& keyTable() const { return keyTable_; }
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

    void DoubleClick();
    void WWW();
    void Property();
    void Dispatcher();
    void ReactiveSubscribe();
    void TsfSubscribe();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFrameInput();

    std::map<std::string, Test> keyTable_;
    Rx::CompositeDisposable lifetime_;
};

}  // namespace Norvane
