/*
 * Runs DateTime::TryParse over a table of texts and compares the result through ToString, so
 * accepted short forms also show which fields default to 0. An empty optional marks a text that
 * must be refused.
 */
#include "core/time/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Norvane {
namespace {

TEST(DateTimeTest, ContentDatesParseInTheirWrittenFormsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::string> parsed;  // ToString of the result
    };
    // 2023-02-29, month 13 and 24:00 are well formed and fail only in FromCivil; the other refused
    // rows fail while being read.
    const Case cases[] = {
        {"2020-01-01 08:00:00", "2020-01-01 08:00:00"},
        {"2020/1/2 8:05:09", "2020-01-02 08:05:09"},
        {"  2024-02-29 23:59  ", "2024-02-29 23:59:00"},
        {"2020-12-31", "2020-12-31 00:00:00"},
        {"2020-12-31T10:00:00", "2020-12-31 10:00:00"},
        {"", std::nullopt},
        {"soon", std::nullopt},
        {"2023-02-29 00:00:00", std::nullopt},  // no such day
        {"2020-13-01", std::nullopt},
        {"2020-01-01 24:00", std::nullopt},
        {"2020-01/01", std::nullopt},  // mixed separators
        {"2020-01-01 08", std::nullopt},
        {"2020-01-01 08:00:00 extra", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> d = DateTime::TryParse(c.text);
        ASSERT_EQ(d.has_value(), c.parsed.has_value()) << c.text;
        if (d) {
            EXPECT_EQ(d->ToString(), *c.parsed) << c.text;
        }
    }
}

}  // namespace
}  // namespace Norvane
