// Prints what the game core deals for a seed, or draws while paused and at
// the end, in the letters read-well prints: the well's 13 rows, then
// "next" and "trio" with their kinds, top first.
// Usage: deal SEED [STARTING-HEIGHT] | deal pause | deal end
#include "tests/lib/deal/DealtGame.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const std::string what = argc >= 2 ? argv[1] : "";
    if (argc == 2 && what == "pause") {
        std::fputs(PauseBands().c_str(), stdout);
    } else if (argc == 2 && what == "end") {
        std::fputs(EndStripes().c_str(), stdout);
    } else if ((argc == 2 || argc == 3) && !what.empty() &&
               what.find_first_not_of("0123456789") == std::string::npos) {
        const TDeal deal =
            Deal(std::strtoll(argv[1], nullptr, 10), argc == 3 ? std::atoi(argv[2]) : 0);
        std::printf("%snext %s\ntrio %s\n", deal.Well.c_str(), deal.Next.c_str(),
                    deal.Trio.c_str());
    } else {
        std::fprintf(stderr, "usage: deal SEED [STARTING-HEIGHT] | deal pause | deal end\n");
        return 2;
    }
    return 0;
}
