/*
 * Turns typed text into test runs: Start fills the key table and subscribes to the frame streams,
 * and OnFrameInput looks up each frame's text and calls the matching method. Subscriptions live in
 * three places: lifetime_ for the bench's own, CurrentSub for the running test, and disposables
 * for what the space key clears. After the list test the last two point to the same set.
 */
#include "devtools/framework/reactivetest/TestReactive.h"

#include "devtools/framework/reactivetest/UITestReactive.h"
#include "devtools/framework/rx/FrameStreams.h"
#include "devtools/framework/rx/MainThreadDispatcher.h"
#include "devtools/framework/rx/ObservableWWW.h"
#include "devtools/framework/rx/ReactiveCollection.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/NetImageRes.h"
#include "ui/resources/ResMgr.h"

#include <fmt/format.h>

#include <vector>

namespace Norvane {
namespace {

// Entries of the observable layer's log, into the engine log (debug lines as information, so the
// bench's results show at the default level).
void WriteEntry(const Rx::LogEntry& entry) {
    const Engine::LogLevel level = entry.level < Engine::LogLevel::Info ? Engine::LogLevel::Info : entry.level;
    Engine::Log::Write(level, entry.ToString());
}

}  // namespace

const Rx::Logger& TestReactive::log() {
    static const Rx::Logger logger("L Log");
    return logger;
}

void TestReactive::VisitProperties(Engine::PropertyVisitor& v) { v.Field("pictureUrl", pictureUrl); }

void TestReactive::Start() {
    ResMgr::Init();
    UIMgr::OpenPanel<UITestReactive>(UILevel::Level1, nullptr, "", "", false, false);
    keyTable_ = {{"a", &TestReactive::DoubleClick}, {"s", &TestReactive::WWW},
                 {"d", &TestReactive::Property},    {"f", &TestReactive::Dispatcher},
                 {"g", &TestReactive::ReactiveSubscribe}, {"h", &TestReactive::TsfSubscribe}};
    // Subscribed before the input stream, so the entries written by the key handling already reach
    // the engine log.
    lifetime_.Add(Rx::ObservableLogger::Listener().Subscribe(&WriteEntry));
    lifetime_.Add(Rx::FrameStreams::EveryUpdate().Subscribe([this](const std::int64_t&) { OnFrameInput(); }));
    // Reads disposables at the moment of the press, so after the list test it clears the new set.
    // Clear, unlike Dispose, leaves the set open for later additions.
    lifetime_.Add(Rx::FrameStreams::OnKeyDown(Engine::KeyCode::Space).Subscribe([this](const std::int64_t&) {
        disposables->Clear();
    }));
}

void TestReactive::OnDestroy() {
    // The input streams end first, so no key can start another test during the teardown.
    // CurrentSub may be the same set as disposables; the second Dispose then returns at once.
    lifetime_.Dispose();
    if (CurrentSub) CurrentSub->Dispose();
    CurrentSub.reset();
    if (disposables) disposables->Dispose();
}

void TestReactive::OnFrameInput() {
    const std::string& typed = Engine::Input::inputString();
    if (typed.empty() || typed == " ") return;
    log().Debug(typed);
    // The whole text of the frame is the key, so "a" and "d" typed in one frame arrive as "ad", or
    // "da", and start nothing.
    auto it = keyTable_.find(typed);
    if (it == keyTable_.end()) return;
    if (CurrentSub) CurrentSub->Dispose();
    (this->*(it->second))();
}

void TestReactive::DoubleClick() {
    // With presses at 0 s and 0.1 s the group closes 0.25 s after the second one, at about 0.35 s,
    // and logs both lines.
    CurrentSub = Rx::FrameStreams::OnMouseButtonDown(0).BufferUntilQuiet(0.25).Subscribe(
        [](const std::vector<std::int64_t>& presses) {
            log().Debug("在检测");
            if (presses.size() > 1) log().Debug(fmt::format("按下次数{}", presses.size()));
        });
}

void TestReactive::WWW() {
    // Copied, so a later change of pictureUrl does not alter the name given to this picture.
    const std::string url = pictureUrl;
    disposables->Add(Rx::ObservableWWW::GetAndGetBytes(url).Subscribe(
        [url](const std::string& body) {
            auto texture = std::make_shared<Engine::Texture2D>(2, 2);
            // A body that arrives but does not decode logs the same text as a failed request.
            if (!texture->LoadImage(body)) {
                log().Debug("请求错误");
                return;
            }
            texture->SetName(NetImageRes::PictureName(url));
            log().Debug(texture->name());
            // The panel is looked up when the picture arrives, as it may have closed during the
            // fetch.
            UITestReactive* panel = UIMgr::GetPanel<UITestReactive>();
            Engine::Image* image = panel ? panel->gameObject()->GetComponent<Engine::Image>() : nullptr;
            if (!image) return;
            // Read after LoadImage, which replaces the 2 by 2 starting size with that of the
            // picture.
            const float w = static_cast<float>(texture->width());
            const float h = static_cast<float>(texture->height());
            image->SetSprite(texture, Engine::Rect(0, 0, w, h), Engine::Vector2{0, 0});
        },
        [](const std::string&) { log().Debug("请求错误"); }));
}

void TestReactive::Property() {
    auto test = std::make_shared<Rx::CompositeDisposable>();
    // Shared with the key handler below, which keeps the property alive after this method returns.
    // Both subscriptions go into one set, so disposing CurrentSub ends them together.
    auto flag = std::make_shared<Rx::ReactiveProperty<bool>>(false);
    test->Add(flag->Subscribe([](const bool&) { log().Debug("值改变"); }));
    test->Add(Rx::FrameStreams::OnKeyDown(Engine::KeyCode::T).Subscribe([flag](const std::int64_t&) {
        flag->Value(!flag->Value());
    }));
    CurrentSub = test;
}

void TestReactive::Dispatcher() {
    Rx::MainThreadDispatcher* dispatcher = Rx::MainThreadDispatcher::Instance();
    log().Debug(dispatcher ? dispatcher->name() + " (MainThreadDispatcher)" : std::string("no dispatcher"));
}

void TestReactive::ReactiveSubscribe() {
    disposables = std::make_shared<Rx::CompositeDisposable>();
    Rx::ReactiveCollection<int> list;
    disposables->Add(list.ObserveCountChanged().Subscribe([](const int& count) { log().Debug(std::to_string(count)); }));
    disposables->Add(list.ObserveAdd().Subscribe([](const Rx::CollectionAddEvent<int>& e) {
        log().Debug(fmt::format("add Index:{} Value:{}", e.Index, e.Value));
    }));
    disposables->Add(list.ObserveRemove().Subscribe([](const Rx::CollectionRemoveEvent<int>& e) {
        log().Debug(fmt::format("remove Index:{} Value:{}", e.Index, e.Value));
    }));
    // The list lives only for this call, so everything it logs is written here. Remove takes a
    // value, not an index: it finds the 1 at index 0.
    list.Add(1);
    list.Remove(1);
    CurrentSub = disposables;
}

void TestReactive::TsfSubscribe() {
    // A Ref, not a bare pointer, because the stream polls it in later frames; without a transform
    // it reads as the zero vector.
    Engine::Ref<Engine::Transform> self(transform());
    CurrentSub = Rx::FrameStreams::ObserveEveryValueChanged<Engine::Vector3>([self] {
                     const Engine::Transform* t = self.Get();
                     return t ? t->position() : Engine::Vector3{};
                 }).Subscribe([](const Engine::Vector3& p) {
        log().Debug(fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z));
    });
}

}  // namespace Norvane
