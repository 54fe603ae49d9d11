#pragma once
// The loader that holds a panel's template: one resource loader per panel, allocated with the
// panel loader and recycled (releasing the template) when the panel closes.
#include <memory>
#include <string>

namespace Engine {
class Template;
}

namespace Norvane {

class ResLoader;

class IUIPanelLoader {
public:
    virtual ~IUIPanelLoader() = default;
    virtual std::shared_ptr<const Engine::Template> LoadPanelTemplate(const std::string& panelName) = 0;
    virtual void Unload() = 0;
};

class DefaultUIPanelLoader final : public IUIPanelLoader {
public:
    DefaultUIPanelLoader();
    ~DefaultUIPanelLoader() override;

    std::shared_ptr<const Engine::Template> LoadPanelTemplate(const std::string& panelName) override;
    // The bundle form: bundles are not configured in this client, so the name alone is used.
    std::shared_ptr<const Engine::Template> LoadPanelTemplate(const std::string& assetBundleName,
                                                             const std::string& panelName);
    void Unload() override;

private:
    std::shared_ptr<ResLoader> loader_;
};

}  // namespace Norvane
