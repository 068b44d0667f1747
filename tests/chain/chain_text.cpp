// SPDX-License-Identifier: GPL-3.0-or-later
// A chain given on the compiler's command line: it compiles when it is one.
#include "chain.h"

constexpr measures::Chain chain(CHAIN_TEXT);

int main() { return chain(1) == 0 ? 1 : 0; }
