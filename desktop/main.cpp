#include <cstdio>

int main() {
    std::puts("wuxia");
    return 0;
}
