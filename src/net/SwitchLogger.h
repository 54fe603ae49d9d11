#pragma once
// The request logger's rendering of records, and the guard that keeps secrets out of the log.
//
// Describe renders a record as indented JSON from its encoding: fields by wire tag ("#3"),
// strings as text, integers as numbers, other blobs as hex. The secret fields (authorisation
// codes, passwords, the session cipher, identity numbers and real names) are known by record
// and tag and are rendered by name with their value replaced by "***"; the records that carry
// them are followed into by name too.
//
// The instance registers a log redactor that blanks the value of any JSON key named like a
// secret ("auth_code", "password", "cipher", ...) in every log line, whoever writes it.
#include "core/util/Singleton.h"
#include "sproto/Record.h"

#include <string>
#include <string_view>

namespace Norvane {

class SwitchLogger : public Singleton<SwitchLogger> {
    NORVANE_SINGLETON(SwitchLogger);

public:
    static std::string Describe(const sproto::Record* record);
    // Blanks the values of secret keys in a line of text.
    static std::string Redact(std::string_view line);

private:
    SwitchLogger();
    ~SwitchLogger() override;
    int redactor_ = 0;
};

}  // namespace Norvane
