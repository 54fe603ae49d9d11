#pragma once

namespace Norvane {

// A type made by one of the singleton holders. The holder calls OnSingletonInit once, right after
// it has made the instance (and again for the fresh instance made after a Dispose).
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

}  // namespace Norvane
