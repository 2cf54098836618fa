// Writes the network readers' first inputs into the folder that it is given.
#include <cstdio>

#include "fuzz/feeds.h"

int main(int count, char** arguments) {
    if (count != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", arguments[0]);
        return 2;
    }
    WriteSeeds(arguments[1]);
    return 0;
}
