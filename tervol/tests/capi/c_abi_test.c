/* Calls the three entries from plain C through the public header. */
#define _POSIX_C_SOURCE 200809L
#include "c_check.h"
#include "tervol/tervol.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* The optional argument is the directory for the report, set as TEMP before any entry is called. */
int main(int argc, char** argv) {
    /* Keep the report out of the root directory. */
    setenv("TEMP", argc > 1 ? argv[1] : ".", 1);

    /* Every output starts at a value the entry would not return, so an output left unwritten fails
       its check. */
    int32_t major = -1, minor = -1, patch = -1;
    DLLVER(&major, &minor, &patch);
    CHECK(major == 2 && minor == 0 && patch == 1);

    float gas[TERVOL_COMPONENT_COUNT] = {0};
    gas[TERVOL_SLOT_CH4] = 90.0f;
    gas[TERVOL_SLOT_C2H6] = 10.0f;
    int32_t status = 99;
    float mn = -1.0f, mn_inert_free = -1.0f;
    METHAN(gas, &status, &mn, &mn_inert_free);
    CHECK(status == 0);
    /* The float result is compared with the published figure within 1e-3. */
    CHECK(fabs(mn - 79.6164) < 1e-3);
    CHECK(fabs(mn_inert_free - 79.6164) < 1e-3);
    /* The gas goes in as const float*, and its contents must be unchanged after the call. */
    CHECK(gas[TERVOL_SLOT_CH4] == 90.0f && gas[TERVOL_SLOT_C2H6] == 10.0f); /* never written */

    /* MZVEKS: doubles in, rounded to single precision on return. */
    double v[TERVOL_COMPONENT_COUNT] = {0};
    v[TERVOL_SLOT_CH4] = 99.9;
    v[TERVOL_SLOT_CO] = 0.1;
    double mnd = 0, mnifd = 0, heating = 0, air = 0;
    /* MZVEKS takes each component by its own pointer, in slot order. The slots are written back
       rounded to float: CO's 0.1 comes back as (double)0.1f. */
    MZVEKS(&v[TERVOL_SLOT_CO], &v[TERVOL_SLOT_C4H6], &v[TERVOL_SLOT_C4H8], &v[TERVOL_SLOT_C2H4],
           &v[TERVOL_SLOT_C3H6], &v[TERVOL_SLOT_H2S], &v[TERVOL_SLOT_H2], &v[TERVOL_SLOT_C3H8],
           &v[TERVOL_SLOT_C2H6], &v[TERVOL_SLOT_C4H10], &v[TERVOL_SLOT_CH4], &v[TERVOL_SLOT_CXHY],
           &v[TERVOL_SLOT_C5H12], &v[TERVOL_SLOT_N2], &v[TERVOL_SLOT_CO2], &v[TERVOL_SLOT_O2],
           &v[TERVOL_SLOT_H2O], &status, &mnd, &mnifd, &heating, &air);
    CHECK(status == 0);
    CHECK(v[TERVOL_SLOT_CO] == (double)0.1f);
    CHECK(heating > 9.9 && heating < 10.0);

    /* A rejected call hands on the volumetric pair of the last accepted one. */
    const double accepted_heating = heating;
    /* With CO at 0.1 the total is now 50.1, so the call is rejected with status -1. The methane
       numbers come back as 0, and the heating value is left from the accepted call before. */
    v[TERVOL_SLOT_CH4] = 50.0;
    MZVEKS(&v[TERVOL_SLOT_CO], &v[TERVOL_SLOT_C4H6], &v[TERVOL_SLOT_C4H8], &v[TERVOL_SLOT_C2H4],
           &v[TERVOL_SLOT_C3H6], &v[TERVOL_SLOT_H2S], &v[TERVOL_SLOT_H2], &v[TERVOL_SLOT_C3H8],
           &v[TERVOL_SLOT_C2H6], &v[TERVOL_SLOT_C4H10], &v[TERVOL_SLOT_CH4], &v[TERVOL_SLOT_CXHY],
           &v[TERVOL_SLOT_C5H12], &v[TERVOL_SLOT_N2], &v[TERVOL_SLOT_CO2], &v[TERVOL_SLOT_O2],
           &v[TERVOL_SLOT_H2O], &status, &mnd, &mnifd, &heating, &air);
    CHECK(status == -1);
    CHECK(mnd == 0.0 && mnifd == 0.0);
    CHECK(heating == accepted_heating);

    if (failures == 0) {
        puts("c_abi_test: all checks passed");
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
