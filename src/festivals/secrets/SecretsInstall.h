#pragma once
// The secrets event: its family on the grab-bag event service (login fetch, push, the main
// screen's entries FetchSecrets and OpenSecretsHub) and its screens. Idempotent.
namespace Norvane {

void InstallSecrets();

}  // namespace Norvane
