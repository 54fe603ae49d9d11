/*
 * Finds resources by name, creates them through the factory on request, and gives unreferenced
 * ones back in a sweep. The dictionary serves lookups while the list drives the sweep, so a new
 * resource enters both and a released one has to leave both. Update calls the sweep each time, but
 * it does nothing until ClearOnUpdate has raised the dirty flag.
 */
#include "ui/resources/ResMgr.h"

#include "core/util/ComponentSingletonProperty.h"
#include "engine/Log.h"
#include "ui/resources/ResFactory.h"

#include <algorithm>
#include <cctype>

namespace Norvane {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

ResMgr* ResMgr::Instance() { return ComponentSingletonProperty<ResMgr>::Instance(); }
ResMgr* ResMgr::TryInstance() { return ComponentSingletonProperty<ResMgr>::TryInstance(); }

ResPtr ResMgr::GetResPtr(const std::string& name, bool createNew) {
    if (auto it = mResDictionary.find(name); it != mResDictionary.end()) return it->second;
    if (!createNew) {
        Engine::Log::Info("createNew:{0}", createNew ? "True" : "False");
        return nullptr;
    }
    ResPtr res = ResFactory::Create(name);
    if (!res) return nullptr;
    mResDictionary[name] = res;
    mResList.push_back(res);
    return res;
}

AbstractRes* ResMgr::GetRes(const std::string& name, bool createNew) { return GetResPtr(name, createNew).get(); }

void ResMgr::Update() { Sweep(); }

void ResMgr::Sweep() {
    if (!mIsResMapDirty) return;
    // Cleared before the loop, so a ClearOnUpdate made while resources are being released still
    // counts for the next sweep.
    mIsResMapDirty = false;
    // Runs from the end, because erasing index i shifts only entries already visited.
    for (std::size_t i = mResList.size(); i-- > 0;) {
        // This copy keeps the resource usable for Recycle2Cache after both containers have dropped
        // theirs.
        ResPtr res = mResList[i];
        if (res->RefCount() > 0 || res->State() == ResState::Loading || !res->ReleaseRes()) continue;
        mResList.erase(mResList.begin() + static_cast<std::ptrdiff_t>(i));
        mResDictionary.erase(res->AssetName());
        if (!res->OwnerBundleName().empty())
            mResDictionary.erase(Lower(res->OwnerBundleName() + res->AssetName()));
        res->Recycle2Cache();
    }
}

}  // namespace Norvane
