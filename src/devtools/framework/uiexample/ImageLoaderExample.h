#pragma once
// The image loader demo: a scene component that, when it starts, loads one picture from the
// network (imageUrl) and, six seconds later, one from the local file
// "<persistent data>/Workspaces/lM1wmsLQtfzRQc6fsdEU.jpg", through a resource loader of the pool,
// and shows each on the image of its child "Image" (the whole picture, pivot at the centre). Each
// result is logged at error level ("true" or "false"); a failed load leaves the image as it was.
// Each loader goes back to the pool five seconds after its load began (or when the component
// goes).
#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>
#include <string>

namespace Norvane {

class AbstractRes;
class ResLoader;

class ImageLoaderExample : public Engine::Component {
public:
    static constexpr const char* kLocalPicture = "/Workspaces/lM1wmsLQtfzRQc6fsdEU.jpg";

    ImageLoaderExample();
    ~ImageLoaderExample() override;

    // The address of the network picture; a template sets it as "imageUrl". Empty: the network
    // load fails (logged) and the demo goes on with the local picture.
    std::string imageUrl;

    const std::shared_ptr<ResLoader>& loader() const { return mResLoader; }
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Run();
    void OnLoaded(bool success, AbstractRes* res);
    void DropLoader();

    std::shared_ptr<ResLoader> mResLoader;
};

}  // namespace Norvane
