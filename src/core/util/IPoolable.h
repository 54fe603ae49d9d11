#pragma once

namespace Norvane {

// An object that a pool hands out and takes back. IsRecycled is true while it sits in a cache.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Told each time the object is handed back, also when a full cache lets it go.
    virtual void OnRecycled() = 0;
    virtual bool IsRecycled() const = 0;
    virtual void IsRecycled(bool value) = 0;
};

// A pooled object that knows its own pool and hands itself back to it.
class IPoolType {
public:
    virtual ~IPoolType() = default;
    virtual void Recycle2Cache() = 0;
};

}  // namespace Norvane
