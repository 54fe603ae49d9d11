#pragma once
// The character birthdays: links the birthday screen and provides the event list's entry
// OpenCharacterBirthday. Idempotent.
namespace Norvane {

void InstallBirthday();

}  // namespace Norvane
