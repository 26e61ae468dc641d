/* Calls the C interface METHAN on pure methane and passes only when status is 0 and the methane
   number lies strictly between 99 and 99.3. */
#define _POSIX_C_SOURCE 200809L
#include <tervol/tervol.h>

#include <stdio.h>
#include <stdlib.h>

int main(void) {
    setenv("TEMP", ".", 1);
    float gas[TERVOL_COMPONENT_COUNT] = {0};
    gas[TERVOL_SLOT_CH4] = 100.0f;
    int32_t status = 0;
    float mn = 0.0f, mn_inert_free = 0.0f;
    METHAN(gas, &status, &mn, &mn_inert_free);
    printf("status %d, methane number %.4f\n", (int)status, mn);
    return status == 0 && mn > 99.0f && mn < 99.3f ? EXIT_SUCCESS : EXIT_FAILURE;
}
