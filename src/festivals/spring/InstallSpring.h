#pragma once
// The spring festival's screens: keeps every screen of the festival linked, so the jump hub and
// the main screen open the hub by its name ("SpringMainPanel"). Idempotent.
namespace Norvane {

void InstallSpring();

}  // namespace Norvane
