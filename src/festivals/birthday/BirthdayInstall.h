#pragma once
// The character birthdays: links the birthday screen and answers the event list's opener
// "ActivityCharacterBirthdayPanel" (EntryArgs::id the event id). Idempotent.
namespace Norvane {

void InstallBirthday();

}  // namespace Norvane
