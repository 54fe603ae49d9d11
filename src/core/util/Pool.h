#pragma once
// The pool family: a factory that makes objects, and a bounded last-in first-out cache of
// objects handed back. Pooled objects are shared: the pool and its users hold them together.
#include <memory>
#include <vector>

namespace Norvane {

template <class T>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual std::shared_ptr<T> Create() = 0;
};

// Makes a new T with its parameterless constructor.
template <class T>
class DefaultObjectFactory final : public IObjectFactory<T> {
public:
    std::shared_ptr<T> Create() override { return std::make_shared<T>(); }
};

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual std::shared_ptr<T> Allocate() = 0;
    virtual bool Recycle(const std::shared_ptr<T>& obj) = 0;
};

template <class T>
class Pool : public IPool<T> {
public:
    // The number of cached objects.
    virtual int CurCount() const { return static_cast<int>(mCacheStack.size()); }

protected:
    std::unique_ptr<IObjectFactory<T>> mFactory;
    std::vector<std::shared_ptr<T>> mCacheStack;  // back() is the top of the stack
    int mMaxCount = 12;                           // 0 or less: no limit
};

}  // namespace Norvane
