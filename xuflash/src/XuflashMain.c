/* The tool's `main`, exported under that name for callers that pass a whole argument vector. */
#include <xuflash/xuflashExport.h>

int xuflash_run_main(int argc, char** argv);

XUFLASH_EXPORT int main(int argc, char** argv) { return xuflash_run_main(argc, argv); }
