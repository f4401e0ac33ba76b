// The Helmix program.

#include "RunHelmix.h"

int main(int argc, char** argv)
{
    return RunHelmix(argc, argv);
}
