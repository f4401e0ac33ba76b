#pragma once
// Camera-module upgrade library. It is loaded at run time (dlopen by its absolute path) and
// driven like a command-line tool: `upgrade` installs a printf-style print callback and runs the
// command line made of one or two texts; `main` runs a whole argument vector (it is exported by
// that name from a C source, so it is not declared here).
//
// Every call of `upgrade` starts from a clean state: the option parser, the option flags, the
// filters, the device index and the device object are reset first, so the library may be kept
// loaded between calls.
#include <xuflash/xuflashExport.h>

#ifdef __cplusplus
extern "C" {
#endif

// Receives every text of the library as a format with its arguments, one fragment per call.
typedef int (*XuflashPrintFunction)(const char* format, ...);

// type 1: runs the command line {first}; type 2: {first, second}; any other type runs nothing.
// Returns a library-owned text that stays empty.
XUFLASH_EXPORT const char* upgrade(int type, const char* first, const char* second,
                                   XuflashPrintFunction print);
XUFLASH_EXPORT int sum(int a, int b);
XUFLASH_EXPORT int multi(int a, int b);
XUFLASH_EXPORT const char* test1(void);
// Asks a running `upgrade` (from any thread) to give up its waits: the flash-progress wait and
// the wait for the camera to come back. The run then ends as failed.
XUFLASH_EXPORT void upgrade_cancel(void);

// Signatures for dlsym users.
typedef const char* (*XuflashUpgradeFunction)(int, const char*, const char*, XuflashPrintFunction);
typedef int (*XuflashMainFunction)(int, char**);

#ifdef __cplusplus
}
#endif
