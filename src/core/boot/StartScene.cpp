#include "core/boot/StartScene.h"

#include "core/boot/GamePlayManager.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/IOSMgr.h"
#include "core/platform/NotificationMgr.h"
#include "core/util/Singleton.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Norvane {
namespace {

class StartSceneBuilder : public Singleton<StartSceneBuilder> {
    NORVANE_SINGLETON(StartSceneBuilder);

public:
    std::function<void()> builder;

private:
    StartSceneBuilder() = default;
};

}  // namespace

void StartScene::SetBuilder(std::function<void()> builder) { StartSceneBuilder::Instance().builder = std::move(builder); }

void StartScene::BuildCoreObjects() {
    if (auto* go = Engine::GameObject::Create("GamePlayManager")) go->AddComponent<GamePlayManager>();
    if (auto* go = Engine::GameObject::Create("AndroidMgr")) go->AddComponent<AndroidMgr>();
    if (auto* go = Engine::GameObject::Create("IOSMgr")) go->AddComponent<IOSMgr>();
    if (auto* go = Engine::GameObject::Create("NotificationMgr")) go->AddComponent<NotificationMgr>();
}

void StartScene::Build() {
    auto builder = StartSceneBuilder::Instance().builder;
    if (!builder) {
        BuildCoreObjects();
        return;
    }
    try {
        builder();
    } catch (const std::exception& e) {
        Engine::Log::Error("StartScene: building {} failed: {}", Name, e.what());
    }
}

void StartScene::Load() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime) {
        Engine::Log::Error("StartScene: no runtime to load {} in", Name);
        return;
    }
    Engine::Scene& old = runtime->activeScene();
    Engine::Scene& splash = runtime->CreateScene(Name);
    runtime->SetActiveScene(splash);
    runtime->UnloadScene(old);
    Build();
}

void StartScene::LoadAsync() {
    Engine::Delay(0, [] { Load(); });
}

}  // namespace Norvane
