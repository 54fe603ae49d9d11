#pragma once
// The collect map's screens: keeps every screen of the event linked, so the event list opens the
// hub by its name ("CollectMapPanel"). Idempotent.
namespace Norvane {

void InstallCollectMap();

}  // namespace Norvane
