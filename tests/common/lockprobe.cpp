// Takes the single-instance lock named on the command line and says what came
// of it: "running" (it holds the lock until killed), "refused" (another copy
// holds it) or "unsure" (the lock could not be taken safely).
#include "common/singleinstance.h"

#include <QString>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    SingleInstanceLock lock(QString::fromUtf8(argv[1]));
    if (lock.anotherInstanceRunning()) {
        std::puts("refused");
        return 1;
    }
    if (!lock.held()) {
        std::puts("unsure");
        return 3;
    }
    std::puts("running");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
