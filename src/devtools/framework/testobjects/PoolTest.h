#pragma once
// A poolable test object that numbers its instances: the n-th one made logs "创建" and its
// DebugIndex logs "当前n"; once handed back to a pool its number reads 0. The count is shared by
// all instances (a test world starts from 0).
//
//   auto obj = SafeObjectPool<PoolTest>::Instance().Allocate();
//   obj->DebugIndex();
//   SafeObjectPool<PoolTest>::Instance().Recycle(obj);
#include "core/util/IPoolable.h"

namespace Norvane {

class PoolTest : public IPoolable {
public:
    PoolTest();

    static int Index();
    int CurrentIndex() const { return currentIndex_; }
    void DebugIndex() const;

    void OnRecycled() override { currentIndex_ = 0; }
    bool IsRecycled() const override { return isrecyscled_; }
    void IsRecycled(bool value) override { isrecyscled_ = value; }

private:
    int currentIndex_ = 0;
    bool isrecyscled_ = false;
};

}  // namespace Norvane
