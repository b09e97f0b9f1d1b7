// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

// Hands the arguments to Kirimo_Run and returns its result unchanged.
int main(int argc, char **argv)
{
    return Kirimo_Run(argc, argv);
}
