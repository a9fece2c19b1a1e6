/*
 * Keeps a table of test-class entry points keyed by name, filled by each test file's static
 * registration before main runs. main then calls the entry named by the first argument and passes
 * it the remaining arguments, with the program name in front. A name registered twice aborts at
 * start-up, and an unknown name or a leading option prints the usage list.
 */
#include "support/test_main.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace kivo::test {
namespace {

// A function-local static, so the map exists before any other file's static initialiser registers
// into it, whatever order the files initialise in.
std::map<std::string, TestRun>& registry() {
    static std::map<std::string, TestRun> classes;
    return classes;
}

// Strips the directories and the last extension, so "tests/ui/ios/tst_foo.cpp" becomes "tst_foo".
std::string baseName(const char* file) {
    std::string name(file);
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s TEST_CLASS [QtTest options]\ntest classes:\n", program);
    for (const auto& entry : registry()) std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

}  // namespace

bool registerTestClass(const char* file, TestRun run) {
    const auto [it, inserted] = registry().emplace(baseName(file), run);
    if (!inserted) {
        std::fprintf(stderr, "test class %s is registered twice\n", it->first.c_str());
        std::abort();
    }
    return true;
}

}  // namespace kivo::test

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return kivo::test::usage(argv[0]);
    const auto it = kivo::test::registry().find(argv[1]);
    if (it == kivo::test::registry().end()) {
        std::fprintf(stderr, "%s: no test class %s\n", argv[0], argv[1]);
        return kivo::test::usage(argv[0]);
    }
    // The class sees the program's name followed by its own options.
    argv[1] = argv[0];
    return it->second(argc - 1, argv + 1);
}
