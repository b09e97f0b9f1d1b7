#include "Application.h"

int main(int argc, char **argv)
{
    return Kirimo_Run(argc, argv);
}
