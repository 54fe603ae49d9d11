#include "engine/Log.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: norvane [--help]");
            return 0;
        }
    }
    Engine::Log::Info("norvane starting");
    return 0;
}
