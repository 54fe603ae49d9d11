/*
 * Loads two pictures one after the other in a coroutine begun by Start, and both report to
 * OnLoaded. Each load follows the same order: queue the resource with its listener, start loading,
 * wait, give the loader back. mResLoader is the only state between the steps, and it is handed
 * back through DropLoader alone.
 */
#include "devtools/framework/uiexample/ImageLoaderExample.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ui/resources/LocalImageRes.h"
#include "ui/resources/NetImageRes.h"
#include "ui/resources/ResLoader.h"
#include "ui/resources/ResMgr.h"

namespace Norvane {

ImageLoaderExample::ImageLoaderExample() : mResLoader(ResLoader::Allocate()) {}

ImageLoaderExample::~ImageLoaderExample() { DropLoader(); }

void ImageLoaderExample::VisitProperties(Engine::PropertyVisitor& v) { v.Field("imageUrl", imageUrl); }

void ImageLoaderExample::Start() { StartCoroutine(Run()); }

void ImageLoaderExample::OnDestroy() { DropLoader(); }

// Reached from the coroutine, OnDestroy and the destructor, so it must bear repeated calls: the
// member is emptied before the loader is recycled, and a later call finds nothing to do.
void ImageLoaderExample::DropLoader() {
    if (!mResLoader) return;
    std::shared_ptr<ResLoader> loader = std::move(mResLoader);
    mResLoader.reset();
    loader->Recycle2Cache();
}

Engine::Routine ImageLoaderExample::Run() {
    ResMgr::Init();
    const ResListener onLoaded = [this](bool success, AbstractRes* res) { OnLoaded(success, res); };
    // The first load normally uses the loader taken in the constructor.
    if (!mResLoader) mResLoader = ResLoader::Allocate();
    mResLoader->Add2Load(NetImageResUtil::ToNetImageResName(imageUrl), onLoaded);
    mResLoader->LoadAsync(nullptr);
    co_await Engine::WaitSeconds(5);
    DropLoader();
    co_await Engine::WaitSeconds(1);

    mResLoader = ResLoader::Allocate();
    // kLocalPicture begins with a slash, so none is added here.
    const std::string local = "file://" + Engine::Application::persistentDataPath() + kLocalPicture;
    mResLoader->Add2Load(LocalImageResUtil::ToLocalImageResName(local), onLoaded);
    mResLoader->LoadAsync(nullptr);
    co_await Engine::WaitSeconds(5);
    DropLoader();
}

void ImageLoaderExample::OnLoaded(bool success, AbstractRes* res) {
    Engine::Log::Error("{}", success);
    if (!success || !res) return;
    std::shared_ptr<const Engine::Texture2D> texture = res->AssetAs<Engine::Texture2D>();
    // A resource that loaded but holds no texture leaves the image unchanged.
    if (!texture) return;
    Engine::Transform* child = transform()->Find("Image");
    Engine::Image* image = child ? child->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!image) {
        Engine::Log::Warn("ImageLoaderExample '{}': no child \"Image\" with an image to show the picture", name());
        return;
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    image->SetSprite(texture, Engine::Rect(0, 0, w, h), Engine::Vector2{0.5f, 0.5f});
}

}  // namespace Norvane
