// Takes the single-instance lock named on the command line, says whether it
// got it, and holds it until killed.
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
    std::puts("running");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
