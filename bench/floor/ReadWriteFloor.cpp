#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

// The floor of a program that must look at the bytes it copies: every input
// read into memory and written out again, 128 KiB at a time, as the channels
// do, and nothing else. (cat hands the copy to the kernel instead.)
//   ombrix_rw_floor OUTPUT INPUT...
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT INPUT...\n", argv[0]);
        return 2;
    }
    const int out = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0)
        return 1;
    std::vector<char> buffer(128 * 1024);
    for (int i = 2; i < argc; ++i) {
        const int in = ::open(argv[i], O_RDONLY);
        if (in < 0)
            return 1;
        ssize_t n;
        while ((n = ::read(in, buffer.data(), buffer.size())) > 0) {
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
                if (w <= 0)
                    return 1;
                done += w;
            }
        }
        ::close(in);
        if (n < 0)
            return 1;
    }
    return ::close(out) == 0 ? 0 : 1;
}
