/*
 * Runs the hot-update steps through the shared downloader, loads at most one hot patch per call
 * and reads the local resource version. Each step refreshes the downloader's settings before it
 * starts work, and without a downloader it finishes at once, so awaiting callers carry on.
 */
#include "net/login/StartupServices.h"

#include "core/hotupdate/DownloaderManager.h"
#include "core/hotupdate/VersionConfig.h"
#include "engine/HotPatch.h"
#include "engine/Log.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/PathHelper.h"

namespace Norvane {
namespace {

// The downloader reads its folders when a step starts; the server list may have moved the
// resource address since the last start.
DownloaderManager* Downloader() {
    auto* d = DownloaderManager::Instance();
    if (!d) {
        Engine::Log::Warn("no downloader: the hot update is skipped");
        return nullptr;
    }
    auto& s = DownloaderManager::settings();
    s.downloadPath = PathHelper::AppRemoteDocPath();
    // An empty address leaves the one already in the settings untouched.
    if (!PathHelper::AppRemoteUrl().empty()) s.remoteUrl = PathHelper::AppRemoteUrl();
    return d;
}

Engine::Routine CheckUnzipStep() {
    if (auto* d = Downloader()) {
        // The named local keeps the inner routine object alive in this coroutine's frame until the
        // await completes; the two steps below do the same.
        Engine::Routine step = d->CheckUnzip();
        co_await step;
    }
}

Engine::Routine CheckUpdateStep() {
    if (auto* d = Downloader()) {
        Engine::Routine step = d->CheckUpdate();
        co_await step;
    }
}

Engine::Routine UnzipResStep() {
    if (auto* d = Downloader()) {
        Engine::Routine step = d->UnzipRes();
        co_await step;
    }
}

// Missing (no file), loaded, or refused/failed (logged by the patch layer).
enum class PatchOutcome { Missing, Loaded, NotLoaded };

// Missing is returned only for an absent patch file. A patch without its signature file, named by
// adding .sig to the patch path, counts as NotLoaded and is not passed to the loader.
PatchOutcome LoadPatch(const char* name) {
    const std::string path = std::string(StartupServices::kFixFolder) + name;
    auto patch = FileUtility::LoadFileBytes(path);
    if (!patch) return PatchOutcome::Missing;
    auto signature = FileUtility::LoadFileBytes(path + ".sig");
    if (!signature) {
        Engine::Log::Warn("hot patch {} has no signature; not loaded", name);
        return PatchOutcome::NotLoaded;
    }
    const auto r = Engine::HotPatch::Instance().Load(*patch, *signature, name);
    return r == Engine::HotPatch::LoadResult::Loaded ? PatchOutcome::Loaded : PatchOutcome::NotLoaded;
}

}  // namespace

bool StartupServices::LoadFixAssembly() {
    // Tries the main patch, then the mark patch, and stops at the first that loads. A missing or
    // refused main patch still lets the second be tried, and false means neither loaded.
    for (const char* name : {kMainPatch, kMarkPatch}) {
        switch (LoadPatch(name)) {
            case PatchOutcome::Loaded:
                Engine::Log::Info("hot patch {} loaded", name);
                return true;
            case PatchOutcome::Missing:
                Engine::Log::Info("hot patch {} not found", name);
                break;
            case PatchOutcome::NotLoaded:
                Engine::Log::Warn("hot patch {} was not loaded", name);
                break;
        }
    }
    return false;
}

// A missing and an unreadable record both give an empty result, so callers cannot tell them apart;
// only the unreadable one is logged here.
std::optional<int> StartupServices::ReadLocalResVersion() {
    auto text = FileUtility::LoadText("VersionConfig", false);
    if (!text) return std::nullopt;
    VersionConfig config;
    std::string error;
    if (!VersionConfig::FromJsonText(*text, config, &error)) {
        Engine::Log::Warn("the local version record is unreadable: {}", error);
        return std::nullopt;
    }
    return config.Version;
}

// These methods return the file-local routines unchanged, so the case without a downloader is
// handled there.
Engine::Routine DownloaderStartup::CheckUnzip() { return CheckUnzipStep(); }
Engine::Routine DownloaderStartup::CheckUpdate() { return CheckUpdateStep(); }
Engine::Routine DownloaderStartup::UnzipRes() { return UnzipResStep(); }

}  // namespace Norvane
