#pragma once
// The first scene, "Splash": what a start (and every restart) begins with.
//
// Build() makes the scene's objects. By default these are the core's own, in the order they
// depend on each other: "GamePlayManager" first (the bridge writes the channel into it), then
// the platform bridge objects "AndroidMgr", "IOSMgr" and "NotificationMgr". The program builds
// the scene itself through the optional port StartSceneContent (it calls BuildCoreObjects
// first, then adds the splash view).
//
// LoadAsync() is the restart's default way back: in a later phase of the frame it replaces the
// active scene by a new "Splash" scene and builds it. Main thread only.
namespace Norvane {

class StartScene {
public:
    static constexpr const char* Name = "Splash";

    static void BuildCoreObjects();
    static void Build();
    static void Load();
    static void LoadAsync();
};

}  // namespace Norvane
