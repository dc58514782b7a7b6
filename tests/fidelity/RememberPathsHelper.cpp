// Remembers a path as a second program would: KIND PATH TIMES remembers PATH
// among the paths of KIND, TIMES times over, as fast as it can.
#include "windows/common/RememberedPaths.h"

#include <QString>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    for (int i = std::atoi(argv[3]); i > 0; --i)
        ombrix::RememberedPaths::remember(kind, path);
    return 0;
}
