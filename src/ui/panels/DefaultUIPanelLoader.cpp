/*
 * Loads a panel's template through a resource loader that is held until Unload or destruction
 * gives it back to the cache.
 */
#include "ui/panels/DefaultUIPanelLoader.h"

#include "engine/Template.h"
#include "ui/resources/ResLoader.h"

namespace Norvane {

DefaultUIPanelLoader::DefaultUIPanelLoader() : loader_(ResLoader::Allocate()) {}

DefaultUIPanelLoader::~DefaultUIPanelLoader() { Unload(); }

std::shared_ptr<const Engine::Template> DefaultUIPanelLoader::LoadPanelTemplate(const std::string& panelName) {
    // Unload leaves no loader behind, so a later load allocates a fresh one.
    if (!loader_) loader_ = ResLoader::Allocate();
    return loader_->LoadSync<Engine::Template>(panelName);
}

std::shared_ptr<const Engine::Template> DefaultUIPanelLoader::LoadPanelTemplate(const std::string& /*assetBundleName*/,
                                                                               const std::string& panelName) {
    return LoadPanelTemplate(panelName);
}

void DefaultUIPanelLoader::Unload() {
    // The destructor calls this too; after an explicit Unload there is nothing left to recycle.
    if (!loader_) return;
    std::shared_ptr<ResLoader> loader = std::move(loader_);
    loader_.reset();
    loader->Recycle2Cache();
}

}  // namespace Norvane
