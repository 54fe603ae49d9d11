#pragma once
// Shared pieces of the guide tests: step rows written into the test world's tables, a screen the
// guides run over (a "mail" button, a list of rows, answers a test sets), the services started as
// the program starts them, and replies handed to the requests that went out.
#include "guide/GuideFeature.h"
#include "guide/GuidePanel.h"
#include "guide/GuideProxy.h"
#include "guide/RectGuideCtrl.h"

#include "core/boot/GamePlayManager.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Finder.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/GuideData.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "tables/GuideActionModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldContent.h"
#include "testkit/WorldTest.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::guidetest {

using testkit::WriteContent;
using testkit::WriteTable;

// One GuideAction row (talk box hidden unless `more` sets "arrow"); `more` adds members
// (",\"delay\":1").
inline std::string Step(int id, int group, int type, int actionType, const std::string& window,
                        const std::string& path, int next, const std::string& more = {}) {
    return "{\"id\":" + std::to_string(id) + ",\"group\":" + std::to_string(group) + ",\"type\":" +
           std::to_string(type) + ",\"actionType\":" + std::to_string(actionType) + ",\"window\":\"" + window +
           "\",\"actionPath\":\"" + path + "\",\"actionUIData\":\"-1\",\"next\":" + std::to_string(next) +
           (more.find("\"arrow\"") == std::string::npos ? ",\"arrow\":-1" : "") + more + "}";
}

inline std::shared_ptr<SprotoType::GuideData> Entry(int gid, int firstAction, int state) {
    auto g = std::make_shared<SprotoType::GuideData>();
    g->set_gid(gid);
    g->set_first_action(firstAction);
    g->set_state(state);
    return g;
}

inline GuideProxy::GuideList Entries(std::vector<std::shared_ptr<SprotoType::GuideData>> entries) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::GuideData>>>(std::move(entries));
}

// A screen that takes part in guides: "mail" (a 100 x 40 button), "list/row<N>" rows found by id
// through GetListItemById, and the answers of its guide hooks.
class GuideScreen : public UIPanel {
public:
    bool consent = true;
    int starts = 0;
    int actions = 0;
    bool actionResult = true;
    bool passToDefault = true;  // HandleGuideAction falls back on the default action
    std::function<void()> heldContinuation;
    Engine::GameObject* lastTarget = nullptr;
    std::vector<int> stepOvers;
    int mailClicks = 0;

    bool HandleGuideStart(const GuideAction* step) override {
        ++starts;
        EXPECT_NE(step, nullptr);
        return consent;
    }
    bool HandleGuideAction(const GuideAction* step, Engine::GameObject* target, std::function<void()> done) override {
        ++actions;
        lastTarget = target;
        if (passToDefault) {
            UIPanel::HandleGuideAction(step, target, std::move(done));
        } else {
            heldContinuation = std::move(done);
        }
        return actionResult;
    }
    bool HandleGuideStepOver(const GuideAction* step) override {
        if (const GuideAction* row = step) stepOvers.push_back(row->id);
        return true;
    }
    Engine::RectTransform* GetListItemById(int id) override {
        Engine::GameObject* row = Engine::FindChild(gameObject(), "list/row" + std::to_string(id));
        return row ? dynamic_cast<Engine::RectTransform*>(row->transform()) : nullptr;
    }

    Engine::GameObject* Add(const std::string& path, Engine::Vector2 at, Engine::Vector2 size) {
        Engine::GameObject* go = Engine::FindOrCreateChild(gameObject(), path);
        auto* rect = go->GetOrAddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        go->GetOrAddComponent<Engine::Image>();
        return go;
    }

protected:
    void InitUI(const UIDataPtr&) override {
        if (auto* rect = rectTransform()) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
        }
        Engine::GameObject* mail = Add("mail", {200, -300}, {100, 40});
        mail->GetOrAddComponent<Engine::Button>()->onClick.AddListener([this] { ++mailClicks; });
        Add("list", {0, 0}, {300, 300});
        Add("list/row7", {0, 50}, {300, 60});
        Add("list/row7/get", {100, 0}, {60, 40});
    }
};

// A screen laid over the guide's screen (Level2 covers every Level1 screen).
class CoverScreen : public UIPanel {};

// The guide feature started as the program starts it, a settings object with guides switched on,
// and the guide screen open on Level1.
class GuideTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        settings = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        settings->ShowGuideTest = true;
        GuideFeature::Install();
        firstSession_ = NetSender::CurrentSession() + 1;
    }
    void TearDown() override {
        if (ProxyManager* m = ProxyManager::Instance()) m->UnInit();
    }

    // Writes the step rows, starts the services and opens the guide's screen.
    void Start(const std::vector<std::string>& steps, bool openScreen = true) {
        std::string rows;
        for (const auto& s : steps) rows += (rows.empty() ? "" : ",") + s;
        WriteTable(world, "GuideActionTable", rows);
        ProxyManager::Instance()->Init();
        if (openScreen) screen = UIMgr::OpenPanel<GuideScreen>(UILevel::Level1, nullptr, false);
    }
    GuideProxy& proxy() { return *ProxyManager::GetProxy<GuideProxy>(); }
    GuidePanel* runner() { return UIMgr::GetPanel<GuidePanel>(); }
    // The guide data arrives as the login's fetch brings it (the runner opens).
    void Arrive(std::vector<std::shared_ptr<SprotoType::GuideData>> entries) { proxy().RefreshGuideData(Entries(std::move(entries))); }

    // Answers the request of `session` as the connection would.
    static void Reply(std::int64_t session, RecordPtr rsp) {
        QEventSystem::SendEvent(GameSystemEvents::OnReceivedNetMsgBefore, EventArgs{session});
        RpcRspHandler handler = NetSender::GetHandler(session);
        ASSERT_TRUE(handler) << "no request waits under session " << session;
        handler(rsp);
        QEventSystem::SendEvent(GameSystemEvents::OnReceivedNetMsg, EventArgs{session});
    }
    // Answers the newest request as a PFinishAction reply of `result`, with the given entries.
    static void AnswerFinish(int result = 0, GuideProxy::GuideList guide = {}) {
        auto rsp = std::make_shared<SprotoType::PFinishAction::response>();
        rsp->set_result(result);
        if (guide) rsp->set_guide(guide);
        Reply(NetSender::CurrentSession(), rsp);
    }
    // Every finish report that waits for its reply, oldest first, answered with success.
    void AnswerAllFinishes() {
        for (std::int64_t s = firstSession_; s <= NetSender::CurrentSession(); ++s) {
            if (!NetSender::HasPending(s)) continue;
            auto rsp = std::make_shared<SprotoType::PFinishAction::response>();
            rsp->set_result(0);
            Reply(s, rsp);
        }
    }

    int LogCount(std::string_view text) const {
        int n = 0;
        for (const auto& e : world.Logs()) n += e.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    int CurrentStep() {
        GuidePanel* r = runner();
        return r && r->_GuideAction ? r->_GuideAction->id : 0;
    }
    bool MaskShown() {
        GuidePanel* r = runner();
        return r && r->rectMask && r->rectMask->gameObject()->activeSelf();
    }
    bool TapAreaShown() {
        GuidePanel* r = runner();
        return r && r->maskBtn && r->maskBtn->gameObject()->activeSelf();
    }
    // The frames after data arrived: the start check runs at the end of the first.
    void Frames(int n = 1) { world.StepFrames(n); }

    GamePlayManager* settings = nullptr;
    GuideScreen* screen = nullptr;

private:
    std::int64_t firstSession_ = 1;
};

}  // namespace Norvane::guidetest
