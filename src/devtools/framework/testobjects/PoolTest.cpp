/*
 * Keeps the shared count behind the instance numbers, which only the constructor raises.
 */
#include "devtools/framework/testobjects/PoolTest.h"

#include "engine/Log.h"
#include "engine/Singleton.h"

namespace Norvane {
namespace {

int gIndex = 0;
[[maybe_unused]] const bool kIndexReset = Engine::StaticState::Register([] { gIndex = 0; });

}  // namespace

// The increment comes first: the first instance gets 1, and 0 stays free for recycled ones.
PoolTest::PoolTest() : currentIndex_(++gIndex) { Engine::Log::Info("创建"); }

int PoolTest::Index() { return gIndex; }

void PoolTest::DebugIndex() const { Engine::Log::Info("当前{}", currentIndex_); }

}  // namespace Norvane
