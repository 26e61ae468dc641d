/* CHECK for the test programs written in C: reports a failed condition with
 * its place and counts it in `failures`; the program's exit code says
 * whether any failed. For one source file per program. */
#ifndef TERVOL_TESTS_C_CHECK_H
#define TERVOL_TESTS_C_CHECK_H

#include <stdio.h>

static int failures = 0;

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);          \
            ++failures;                                                                            \
        }                                                                                          \
    } while (0)

#endif
