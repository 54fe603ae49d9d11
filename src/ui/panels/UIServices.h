#pragma once
// Hooks the UI framework into the start-up object: the restart step that tears the UI root
// down, the missing-word collector's place in the manager order, the "panel on top" question of
// the feedback badge, and the framework's own component types. Called once at start-up by the
// program (and by tests that run a restart).
namespace Norvane {

void RegisterUiServices();

}  // namespace Norvane
