/*
 * Prints one notice and exits with success, opening no window.
 */
#include <cstdio>

int main()
{
    std::puts("Kelvo: the toolkit has no start-up to run yet.");
    return 0;
}
