/*
 * Resolves the template's paths into object references when the component wakes, then plays
 * timelines on one director, either by stepping CurrentIndex through assetsList or by looking up a
 * name. Both ways share that director, and Update watches its time to notice the end of a play. An
 * end goes through OnDirectorStop, which disables the director and then calls the listener, so a
 * listener can start the next timeline from inside the call. StartDirector advances CurrentIndex
 * before using it, which is why -1 stands for "before the first".
 */
#include "story/timeline/DynamicTimelineBinding.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/media/TimelineAsset.h"

namespace Norvane {

void DynamicTimelineBinding::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("playableDirector", directorPath_);
    v.Field("StartString", StartString);
    v.Field("assetsList", assetPaths_);
    v.Field("bindingKeys", keys_);
    v.Field("bindingValues", values_);
    v.Field("bindingResPaths", resPaths_);
    v.Field("chrBindingKey", chrKey_);
    v.Field("chrBindingValue", chrValue_);
    v.Field("chrBindingResPath", chrResPath_);
}

// Searches below this object first and from the root of its tree second, so a path that fits both
// gives the nearer object. An empty path gives null silently; an unresolved one gives null with a
// warning.
Engine::Object* DynamicTimelineBinding::FindObject(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* found = transform()->Find(path);
    if (!found) found = transform()->root()->Find(path);
    if (!found) Engine::Log::Warn("DynamicTimelineBinding: \"{}\" names no object", path);
    return found ? found->gameObject() : nullptr;
}

void DynamicTimelineBinding::Awake() {
    if (!playableDirector) {
        Engine::Object* holder = directorPath_.empty() ? gameObject() : FindObject(directorPath_);
        if (auto* go = dynamic_cast<Engine::GameObject*>(holder))
            playableDirector = go->GetComponent<Engine::PlayableDirector>();
        if (!playableDirector) Engine::Log::Warn("DynamicTimelineBinding: {} has no timeline director", name());
    }
    // A list filled before waking is kept. A path that fails to load adds no entry, so later ones
    // move up: if the second of three fails, the third gets index 1.
    if (assetsList.empty())
        for (const std::string& path : assetPaths_)
            if (auto asset = Engine::TimelineAsset::Load(path)) assetsList.push_back(std::move(asset));
    if (dSTimelineDatas.OtherBindingDatas.empty())
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            DynamicTimelineData entry;
            entry.Key = keys_[i];
            // keys_ decides how many entries there are; a shorter values_ or resPaths_ leaves that
            // part of the entry empty.
            if (i < values_.size()) entry.Value = FindObject(values_[i]);
            if (i < resPaths_.size()) entry.resPath = resPaths_[i];
            dSTimelineDatas.OtherBindingDatas.push_back(std::move(entry));
        }
    if (dSTimelineDatas.chrBindingData.Key.empty() && !chrKey_.empty())
        dSTimelineDatas.chrBindingData = {chrKey_, Engine::ObjectRef(FindObject(chrValue_)), chrResPath_};
    if (Engine::PlayableDirector* d = playableDirector.Get()) {
        d->SetPlayOnAwake(false);
        d->SetEnabled(false);
    }
}

std::string DynamicTimelineBinding::AssetName(const Engine::TimelineAsset* asset) {
    if (!asset) return {};
    const std::string& path = asset->name();
    const auto slash = path.find_last_of('/');
    // With no slash the whole name is returned; a name ending in a slash gives an empty string.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void DynamicTimelineBinding::Init() {
    _OnDirectorPause = nullptr;
    CurrentIndex = -1;
}

void DynamicTimelineBinding::Init(std::function<void(bool)> OnDirectorPause) {
    _OnDirectorPause = std::move(OnDirectorPause);
    CurrentIndex = -1;
}

void DynamicTimelineBinding::StartAt(const std::shared_ptr<Engine::TimelineAsset>& asset) {
    Engine::PlayableDirector* d = playableDirector.Get();
    if (!d) return;
    // Every end leaves the director disabled, and Update skips a disabled director, so without
    // this the end of the new play would go unreported.
    d->SetEnabled(true);
    d->Stop();  // a timeline held at its end starts again from its start
    d->SetPlayableAsset(asset);
    d->Play();
}

void DynamicTimelineBinding::StartDirector() {
    _directorsStopped = false;
    ++CurrentIndex;
    // With two timelines, the first two calls after Init play entries 0 and 1; a third moves
    // CurrentIndex to 2 and leaves the director as it is.
    if (CurrentIndex >= static_cast<int>(assetsList.size())) return;
    if (Engine::PlayableDirector* d = playableDirector.Get()) d->SetExtrapolationMode(Engine::DirectorWrapMode::Hold);
    StartAt(assetsList[static_cast<std::size_t>(CurrentIndex)]);
}

void DynamicTimelineBinding::StartSingeStepDirector() {
    ++CurrentIndex;
    if (CurrentIndex < static_cast<int>(assetsList.size())) StartAt(assetsList[static_cast<std::size_t>(CurrentIndex)]);
}

bool DynamicTimelineBinding::PlayDirector(std::string_view name) {
    std::shared_ptr<Engine::TimelineAsset> asset;
    // The first match in list order wins, so of two timelines with the same file name in different
    // folders the earlier one plays.
    for (const auto& a : assetsList)
        if (a && AssetName(a.get()) == name) {
            asset = a;
            break;
        }
    if (!asset) {
        Engine::Log::Info("false");
        // An unknown name is handled like an end: the director is disabled, whatever it was
        // playing, and the listener runs before false is returned.
        OnDirectorStop(playableDirector.Get());
        return false;
    }
    // Binding comes before the play so that the tracks have their objects from the first frame. It
    // also runs without a director, in which case templates are still instantiated and the result
    // is still true.
    BindObject(dSTimelineDatas.OtherBindingDatas, asset);
    Engine::PlayableDirector* d = playableDirector.Get();
    if (!d) return true;
    d->SetEnabled(true);
    _directorsStopped = false;
    d->Stop();
    d->SetInitialTime(0);
    d->SetTime(0);
    d->SetExtrapolationMode(Engine::DirectorWrapMode::Hold);
    d->SetPlayableAsset(asset);
    d->Play();
    return true;
}

// The list is taken by mutable reference because an object made from a template is stored in its
// entry; the next play finds it there instead of making a second one. If nothing could be made,
// Value stays empty and the next call tries again.
void DynamicTimelineBinding::BindObject(std::vector<DynamicTimelineData>& list,
                                        const std::shared_ptr<Engine::TimelineAsset>& asset) {
    if (!asset) {
        Engine::Log::Error("playableAsset is null");
        return;
    }
    Engine::PlayableDirector* d = playableDirector.Get();
    for (const Engine::PlayableBinding& output : asset->outputs()) {
        DynamicTimelineData* entry = nullptr;
        for (auto& e : list)
            if (e.Key == output.streamName) {
                entry = &e;
                break;
            }
        if (!entry || !output.track) continue;
        if (!entry->Value && !entry->resPath.empty()) {
            entry->Value = Engine::Instantiate(entry->resPath, gameObject());
            if (!entry->Value)
                Engine::Log::Warn("DynamicTimelineBinding: nothing at {} for the track {}", entry->resPath, entry->Key);
        }
        if (d) d->SetGenericBinding(*output.track, entry->Value.Get());
    }
}

void DynamicTimelineBinding::Update() {
    Engine::PlayableDirector* d = playableDirector.Get();
    // A disabled director plays nothing (it is disabled at every end, held at its last frame).
    if (!d || !d->isActiveAndEnabled() || !d->isPlaying()) return;
    const double duration = d->duration();
    // At time 6 of 8 this is 0.75, and at 8 it is 1, the end. A duration of zero counts as fully
    // played, which also avoids the division.
    const float played = duration > 0 ? static_cast<float>(d->time() / duration) : 1.0f;
    if (played >= 1.0f && !_directorsStopped) {
        // Set before the call, because the listener may start the next timeline, which clears the
        // flag; setting it afterwards would mark that new play as already reported.
        _directorsStopped = true;
        OnDirectorStop(d);
    }
}

void DynamicTimelineBinding::OnDirectorStop(Engine::PlayableDirector* director) {
    // Disabled before the listener runs; the other way round would switch off a timeline the
    // listener has just started.
    if (director) director->SetEnabled(false);
    if (_OnDirectorPause) {
        auto listener = _OnDirectorPause;  // the listener may set another one
        // With three timelines and CurrentIndex 2 this is 3 == 3, so the listener gets true.
        listener(static_cast<int>(assetsList.size()) == CurrentIndex + 1);
    }
}

// Plays the whole list by using the end listener as the link between timelines, replacing any
// listener set through Init. The lambda holds a Ref instead of a bare pointer and does nothing
// once that resolves to null.
void DynamicTimelineBinding::AutoStart() {
    Engine::Ref<DynamicTimelineBinding> self(this);
    _OnDirectorPause = [self](bool last) {
        DynamicTimelineBinding* binding = self.Get();
        if (!binding) return;
        if (!last) {
            binding->StartDirector();
            return;
        }
        // Clearing the member here does not destroy the running lambda, since OnDirectorStop calls
        // its own copy.
        binding->_OnDirectorPause = nullptr;
        binding->CurrentIndex = -1;
    };
    CurrentIndex = -1;
    StartDirector();
}

// Binds the tracks of the asset the director already has, without starting it.
void DynamicTimelineBinding::BindingInEditor() {
    if (Engine::PlayableDirector* d = playableDirector.Get())
        BindObject(dSTimelineDatas.OtherBindingDatas, d->playableAsset());
}

}  // namespace Norvane
