/* The tool's `main`, exported under that name for callers that pass a whole argument vector. */
#include <xuflash/xuflashExport.h>

int xuflash_run_main(int argc, char** argv);
void xuflash_clear_cancel(void);

XUFLASH_EXPORT int main(int argc, char** argv)
{
    xuflash_clear_cancel();
    return xuflash_run_main(argc, argv);
}
