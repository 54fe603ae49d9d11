#pragma once
// A picture fetched from the network, named "NetImage:" followed by its address
// (NetImageResUtil::ToNetImageResName). It loads only asynchronously: LoadAsync sends a GET
// through the engine's HTTP client and decodes the body as a PNG picture into an
// Engine::Texture2D named after the file of the address (no extension). A failed transfer or a body that is
// not a picture is logged and reported as a failure. When the last holder lets go while the fetch
// runs (a loader recycled), or the resource is recycled, the fetch is cancelled, so a late answer
// never reaches a reused resource.
#include "engine/HttpClient.h"
#include "ui/resources/AbstractRes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class NetImageResUtil {
public:
    static std::string ToNetImageResName(std::string_view address) { return "NetImage:" + std::string(address); }
};

class NetImageRes final : public AbstractRes {
public:
    static constexpr std::string_view kPrefix = "NetImage:";
    static constexpr double kTimeoutSeconds = 30;

    NetImageRes() = default;
    ~NetImageRes() override;
    static std::shared_ptr<NetImageRes> Allocate(const std::string& name);

    // The address: the name without "NetImage:".
    std::string Url() const;
    // The name a picture from `url` gets: its file name without extension
    // ("http://host/a/b.png?x=1" gives "b").
    static std::string PictureName(const std::string& url);
    // Refused (logged, reported as a failure): a fetch never blocks the frame.
    bool LoadSync() override;
    void LoadAsync(std::function<void()> done) override;
    void Recycle2Cache() override;
    void OnRecycled() override;

protected:
    void OnReleaseRes() override;
    // The last holder let go: a running fetch is cancelled and the table may drop the resource.
    void OnZeroRef() override;

private:
    void Cancel();
    void Finish(const Engine::HttpResponse& response);

    Engine::HttpClient::RequestId request_ = 0;
    std::vector<std::function<void()>> done_;
};

}  // namespace Norvane
