/*
 * Decides the drawing order of renderers and which material each one uses. Sorting layers are a
 * global list of names whose positions are compared first, then the order within the layer, then
 * the creation number. A renderer holds a shared material and, once material() is called, a
 * private one.
 */
#include "engine/render/Renderer.h"
#include "engine/Singleton.h"

#include "engine/Properties.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

// Allocated once and never destroyed, so the list stays usable while other statics are torn down.
std::vector<std::string>& Layers() {
    static auto* layers = new std::vector<std::string>{"Default"};
    return *layers;
}

std::atomic<std::uint64_t> g_nextCreation{1};

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    auto& layers = Layers();
    layers.clear();
    // Default must always be in the list, because unknown names fall back to it. If missing it
    // goes first, and repeats are dropped: {A, B, A} becomes Default, A, B.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) layers.push_back("Default");
    for (auto& n : names)
        if (std::find(layers.begin(), layers.end(), n) == layers.end()) layers.push_back(std::move(n));
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

void SortingLayer::Reset() { Layers() = {"Default"}; }

Renderer::Renderer() : creation_(g_nextCreation++) {}
Renderer::~Renderer() = default;

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // Drops the private copy, so the next material() call copies the new shared one.
    ownMaterial_.reset();
}

Material* Renderer::material() {
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        if (sharedMaterial_) ownMaterial_->SetName(sharedMaterial_->name() + " (Instance)");
        // Both pointers now name the copy, so sharedMaterial() shows what this renderer really
        // uses; other renderers keep the original.
        sharedMaterial_ = ownMaterial_;
    }
    return ownMaterial_.get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Filling both pointers marks the material as the renderer's own, so material() will not copy
    // it.
    sharedMaterial_ = material;
    ownMaterial_ = std::move(material);
}

void Renderer::VisitProperties(PropertyVisitor& v) {
    v.Field("sortingOrder", sortingOrder_);
    v.Field("sortingLayerName", sortingLayerName_);
    v.Field("material", materialPath_);
    // Only loads while reading; writing just stores the path.
    if (v.reading() && !materialPath_.empty()) SetMaterial(Material::Load(materialPath_));
}

bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
    int la = a.sortingLayerValue(), lb = b.sortingLayerValue();
    if (la != lb) return la < lb;
    if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ < b.sortingOrder_;
    // Creation numbers are unique, so two different renderers never tie.
    return a.creation_ < b.creation_;
}

void Renderer::SortForDrawing(std::vector<Renderer*>& renderers) {
    // Nulls must go first, since the comparison dereferences both pointers.
    renderers.erase(std::remove(renderers.begin(), renderers.end(), nullptr), renderers.end());
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return DrawsBefore(*a, *b); });
}

namespace {
const bool kSortingLayersResetRegistered = StaticState::Register(&SortingLayer::Reset);
}  // namespace

}  // namespace Engine
