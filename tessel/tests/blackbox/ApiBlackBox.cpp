#include "libtessel_api.h"
int main() { return libtessel_symbols() ? 0 : 1; }
