#pragma once
// The match test's screens (hub, answering, own questionnaire, maker, help), kept linked so the
// event list can open the hub by name. Idempotent.
namespace Norvane {

void InstallMatchTest();

}  // namespace Norvane
