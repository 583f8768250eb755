#include <cstdio>

// The desktop program grows with the engine; for now it only says so.
int main() {
    std::puts("marrowquill: the desktop program is not built yet; run `make test` to exercise the engine.");
    return 0;
}
