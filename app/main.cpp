/*
 * Parses the command line once and lets it decide the exit: 2 with the error and usage on stderr,
 * 0 for help on stdout, otherwise RunApp's own result.
 */
#include "app/AppOptions.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Norvane::App::ParsedOptions parsed = Norvane::App::ParseAppOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "norvane: %s\n%s", parsed.error.c_str(), Norvane::App::AppUsage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Norvane::App::AppUsage().c_str(), stdout);
        return 0;
    }
    return Norvane::App::RunApp(parsed.options);
}
