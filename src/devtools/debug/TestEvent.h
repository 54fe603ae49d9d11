#pragma once
// The event-bus keys of the developer test components.

namespace Norvane {

enum class TestEvent : int { TestOne = 15000 };

}  // namespace Norvane
