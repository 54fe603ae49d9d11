/*
 * Builds the splash scene's objects and swaps that scene in for the active one, either at once or
 * through a delayed call.
 */
#include "core/boot/StartScene.h"

#include "core/boot/GamePlayManager.h"
#include "core/boot/StartSceneContent.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/IOSMgr.h"
#include "core/platform/NotificationMgr.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Norvane {
void StartScene::BuildCoreObjects() {
    if (auto* go = Engine::GameObject::Create("GamePlayManager")) go->AddComponent<GamePlayManager>();
    if (auto* go = Engine::GameObject::Create("AndroidMgr")) go->AddComponent<AndroidMgr>();
    if (auto* go = Engine::GameObject::Create("IOSMgr")) go->AddComponent<IOSMgr>();
    if (auto* go = Engine::GameObject::Create("NotificationMgr")) go->AddComponent<NotificationMgr>();
}

void StartScene::Build() {
    // A registered content entry replaces the default entirely, so that entry has to create the
    // core objects itself.
    if (!Ports::Find<EntryOf<StartSceneContent>>()) {
        BuildCoreObjects();
        return;
    }
    try {
        Ports::Call(StartSceneContent{});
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
    // Taken before the switch, because afterwards activeScene() would name the new scene and the
    // unload would hit that one.
    Engine::Scene& old = runtime->activeScene();
    Engine::Scene& splash = runtime->CreateScene(Name);
    runtime->SetActiveScene(splash);
    runtime->UnloadScene(old);
    Build();
}

void StartScene::LoadAsync() {
    // Load unloads the active scene, so the delay lets the calling code return first.
    Engine::Delay(0, [] { Load(); });
}

}  // namespace Norvane
