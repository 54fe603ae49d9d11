#pragma once
// The temple fair: its screens linked and the entry "TemplePanel" (the big map's temple entry and
// jump type 15) opening the hub at Level1. Idempotent.
namespace Norvane {

void InstallTemple();

}  // namespace Norvane
