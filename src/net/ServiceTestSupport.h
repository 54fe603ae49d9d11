#pragma once
// The world every feature's service and screen tests start from: the services started as the
// program starts them (each feature installs its own, then StartServices), connected to a fake
// game server, with the helpers those tests share: the server's answers (testkit::Answer), what the
// client sent, the toasts in the pop-up queue, a player's tap on an object, the world's content
// (tables written, shipped files copied) and the common records.
//
//   class MailTest : public nettest::ServiceTest {
//       void SetUp() override {
//           ServiceTest::SetUp();
//           MailFeature::Install();
//           StartServices();
//           ASSERT_TRUE(ConnectNow());
//       }
//   };
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "net/NetSender.h"
#include "net/NetTestSupport.h"
#include "protocol/SprotoType/ItemData.h"
#include "testkit/Answer.h"
#include "testkit/WorldContent.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::nettest {

using testkit::Answer;
using testkit::FakeGameServer;

// An item record: that entry (uid) of the item, with count units.
inline std::shared_ptr<SprotoType::ItemData> Item(int uid, int id, int count) {
    auto item = std::make_shared<SprotoType::ItemData>();
    item->set_item_uid(uid);
    item->set_item_id(id);
    item->set_count(count);
    return item;
}

// The list of these records, as replies and pushes carry them.
template <class R>
sproto::RecordList<R> ListOf(std::vector<std::shared_ptr<R>> records) {
    return std::make_shared<std::vector<std::shared_ptr<R>>>(std::move(records));
}

// The toasts waiting in the pop-up queue (hold it with PopWndManager::PausePop first), oldest
// first.
inline std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (PopWndManager* queue = PopWndManager::Instance())
        for (const PopWndParam& p : queue->waiting())
            if (auto* tips = dynamic_cast<const MessageTipsPanelData*>(p.uiPanelData.get())) out.push_back(tips->content);
    return out;
}
// How many of them read `text`.
inline int ToastsWaiting(std::string_view text) {
    int n = 0;
    for (const std::string& toast : Toasts()) n += toast == text;
    return n;
}

class ServiceTest : public NetTest {
protected:
    void TearDown() override {
        if (started_) ProxyManager::Instance()->UnInit();
        NetTest::TearDown();
    }

    // Starts the installed features' services, as the program does after installing them.
    void StartServices() {
        ProxyManager::Instance()->Init();
        started_ = true;
    }

    // Waits until every request has its reply.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    // The last request of P the server received, or none.
    template <class P>
    std::shared_ptr<typename P::request> LastSent() const {
        std::shared_ptr<typename P::request> last;
        for (const auto& r : server.Received())
            if (r.tag == P::Tag) last = std::dynamic_pointer_cast<typename P::request>(r.record);
        return last;
    }
    // What the server received of a tag, oldest first.
    std::vector<FakeGameServer::Request> Sent(int tag) const {
        std::vector<FakeGameServer::Request> out;
        for (const auto& r : server.Received())
            if (r.tag == tag) out.push_back(r);
        return out;
    }

    static std::vector<std::string> Toasts() { return nettest::Toasts(); }
    static int ToastsWaiting(std::string_view text) { return nettest::ToastsWaiting(text); }
    static void PauseQueue() { PopWndManager::Instance()->PausePop(true); }
    // The toasts that come up on screen over the next `seconds` (tenths), in order (each once).
    std::vector<std::string> ToastsComingUp(double seconds = 1.0) {
        std::vector<std::string> out;
        for (int tenths = static_cast<int>(seconds * 10 + 0.5), i = 0; i < tenths; ++i) {
            world.Step(0.1);
            if (MessageTips* tips = MessageTips::Current())
                for (const auto& t : tips->shown())
                    if (t && t->content && std::find(out.begin(), out.end(), t->content->text()) == out.end())
                        out.push_back(t->content->text());
        }
        return out;
    }

    // A tap on the object as the player's finger gives it: down, up, then the click, delivered
    // to the object's click handler whatever covers it. False when the object is missing, hidden
    // or nothing on it handles a click.
    static bool Tap(Engine::Component* target) { return target && Tap(target->gameObject()); }
    static bool Tap(Engine::GameObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        Engine::GameObject* handler = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(target);
        if (!handler) return false;
        Engine::PointerEventData data;
        data.pointerPress = handler;
        data.rawPointerPress = target;
        data.eligibleForClick = true;
        data.clickCount = 1;
        Engine::ExecuteEvents::Execute(handler, data, &Engine::IPointerDownHandler::OnPointerDown);
        Engine::ExecuteEvents::Execute(handler, data, &Engine::IPointerUpHandler::OnPointerUp);
        Engine::ExecuteEvents::Execute(handler, data, &Engine::IPointerClickHandler::OnPointerClick);
        return true;
    }

    // The world's content.
    void WriteContent(const std::string& relative, std::string_view text) { testkit::WriteContent(world, relative, text); }
    void WriteTable(const std::string& container, std::string_view rows) { testkit::WriteTable(world, container, rows); }
    void CopyContent(const std::string& relative) { testkit::CopyContent(world, relative); }

private:
    bool started_ = false;
};

}  // namespace Norvane::nettest
