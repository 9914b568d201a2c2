/*
 * Installs the interrupt cleanup, then hands RunCommand the arguments and standard streams.
 */
#include "Commands.h"
#include "storage/InterruptCleanup.h"

#include <iostream>

int main(int argc, char** argv)
{
    InstallInterruptCleanup();
    return RunCommand(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
