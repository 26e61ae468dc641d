/*
 * Calls the three exported entries on a small table of gases and prints
 * every result bit, so that the output of the Windows build can be compared
 * with the Linux build's byte for byte. The report of the last call (90 %
 * CH4 and 10 % C2H6) is left in the directory given as the argument, named
 * by TEMP.
 *
 * On Windows the program also binds the entries by name from the loaded
 * DLL, on 32-bit Windows as __stdcall functions under the decorated and the
 * plain name, and checks that each way gives the same bits as the call
 * through the import library.
 */
#if !defined(_WIN32)
#define _POSIX_C_SOURCE 200809L /* setenv */
#endif
#include "c_check.h"
#include "tervol/tervol.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#include <windows.h>
#endif

typedef void(TERVOL_CALL* MethanEntry)(const float*, int32_t*, float*, float*);
typedef void(TERVOL_CALL* DllverEntry)(int32_t*, int32_t*, int32_t*);

static uint32_t float_bits(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

static unsigned long long double_bits(double value) {
    unsigned long long bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

static void set_temp(const char* directory) {
#if defined(_WIN32)
    _putenv_s("TEMP", directory);
#else
    setenv("TEMP", directory, 1);
#endif
}

/* The entries as a foreign caller binds them: METHAN by each of its names. */
#if defined(_WIN32)
static void check_bound_by_name(const float* gas, int32_t status, float mn, float mn_inert_free) {
    HMODULE library = GetModuleHandleA("tervol.dll");
#if defined(_WIN64)
    const char* const methan_names[] = {"METHAN"};
    const char* const dllver_names[] = {"DLLVER"};
#else
    const char* const methan_names[] = {"_METHAN@16", "METHAN"};
    const char* const dllver_names[] = {"_DLLVER@12", "DLLVER"};
#endif
    CHECK(library != NULL);
    if (library == NULL) {
        return;
    }
    for (size_t i = 0; i < sizeof methan_names / sizeof methan_names[0]; ++i) {
        MethanEntry methan = (MethanEntry)(void (*)(void))GetProcAddress(library, methan_names[i]);
        DllverEntry dllver = (DllverEntry)(void (*)(void))GetProcAddress(library, dllver_names[i]);
        CHECK(methan != NULL && dllver != NULL);
        if (methan == NULL || dllver == NULL) {
            continue;
        }
        int32_t s = 99;
        float m = -1.0f, mi = -1.0f;
        methan(gas, &s, &m, &mi);
        CHECK(s == status && float_bits(m) == float_bits(mn) &&
              float_bits(mi) == float_bits(mn_inert_free));
        int32_t major = -1, minor = -1, patch = -1;
        dllver(&major, &minor, &patch);
        CHECK(major == 2 && minor == 0 && patch == 1);
    }
}
#endif

struct Gas {
    const char* name;
    float slots[TERVOL_COMPONENT_COUNT];
};

/* Slot order: CO C4H6 C4H8 C2H4 C3H6 H2S H2 C3H8 C2H6 C4H10 CH4 CxHy C5H12 N2 CO2 O2 H2O */
static const struct Gas gases[] = {
    {"all zero", {0}},
    {"sum 101.01", {[TERVOL_SLOT_CH4] = 101.01f}},
    {"inert only", {[TERVOL_SLOT_N2] = 50.0f, [TERVOL_SLOT_CO2] = 50.0f}},
    {"natural gas",
     {[TERVOL_SLOT_C3H8] = 1.5f,
      [TERVOL_SLOT_C2H6] = 6.7f,
      [TERVOL_SLOT_C4H10] = 0.3f,
      [TERVOL_SLOT_CH4] = 88.4f,
      [TERVOL_SLOT_N2] = 0.8f,
      [TERVOL_SLOT_CO2] = 2.3f}},
    {"biogas",
     {[TERVOL_SLOT_CH4] = 60.0f,
      [TERVOL_SLOT_CO2] = 38.0f,
      [TERVOL_SLOT_N2] = 1.5f,
      [TERVOL_SLOT_O2] = 0.5f}},
    {"hydrogen blend",
     {[TERVOL_SLOT_H2] = 30.0f, [TERVOL_SLOT_CH4] = 65.0f, [TERVOL_SLOT_C2H6] = 5.0f}},
    {"heavy hydrocarbons",
     {[TERVOL_SLOT_CH4] = 80.0f,
      [TERVOL_SLOT_CXHY] = 4.0f,
      [TERVOL_SLOT_C5H12] = 3.5f,
      [TERVOL_SLOT_C3H8] = 7.5f,
      [TERVOL_SLOT_C2H6] = 5.0f}},
    {"coke-oven gas",
     {[TERVOL_SLOT_CO] = 6.0f,
      [TERVOL_SLOT_H2] = 55.0f,
      [TERVOL_SLOT_CH4] = 25.0f,
      [TERVOL_SLOT_C2H4] = 2.0f,
      [TERVOL_SLOT_N2] = 10.0f,
      [TERVOL_SLOT_CO2] = 2.0f}},
    {"propane", {[TERVOL_SLOT_C3H8] = 100.0f}},
    {"90 CH4 10 C2H6", {[TERVOL_SLOT_CH4] = 90.0f, [TERVOL_SLOT_C2H6] = 10.0f}},
};

int main(int argc, char** argv) {
    if (argc > 1) {
        set_temp(argv[1]);
    }
    int32_t major = -1, minor = -1, patch = -1;
    DLLVER(&major, &minor, &patch);
    CHECK(major == 2 && minor == 0 && patch == 1);
    printf("DLLVER %d.%d.%d\n", (int)major, (int)minor, (int)patch);

    /* MZVEKS first, so that METHAN's report of the last gas stays. */
    for (size_t g = 0; g < sizeof gases / sizeof gases[0]; ++g) {
        double v[TERVOL_COMPONENT_COUNT];
        for (int i = 0; i < TERVOL_COMPONENT_COUNT; ++i) {
            v[i] = gases[g].slots[i];
        }
        int32_t status = 99;
        double mn = -1, mn_inert_free = -1, heating = -1, air = -1;
        MZVEKS(&v[TERVOL_SLOT_CO], &v[TERVOL_SLOT_C4H6], &v[TERVOL_SLOT_C4H8], &v[TERVOL_SLOT_C2H4],
               &v[TERVOL_SLOT_C3H6], &v[TERVOL_SLOT_H2S], &v[TERVOL_SLOT_H2], &v[TERVOL_SLOT_C3H8],
               &v[TERVOL_SLOT_C2H6], &v[TERVOL_SLOT_C4H10], &v[TERVOL_SLOT_CH4],
               &v[TERVOL_SLOT_CXHY], &v[TERVOL_SLOT_C5H12], &v[TERVOL_SLOT_N2], &v[TERVOL_SLOT_CO2],
               &v[TERVOL_SLOT_O2], &v[TERVOL_SLOT_H2O], &status, &mn, &mn_inert_free, &heating,
               &air);
        printf("MZVEKS %-20s %3d %016llx %016llx %016llx %016llx\n", gases[g].name, (int)status,
               double_bits(mn), double_bits(mn_inert_free), double_bits(heating), double_bits(air));
    }
    for (size_t g = 0; g < sizeof gases / sizeof gases[0]; ++g) {
        const float* gas = gases[g].slots;
        int32_t status = 99;
        float mn = -1.0f, mn_inert_free = -1.0f;
        METHAN(gas, &status, &mn, &mn_inert_free);
        printf("METHAN %-20s %3d %08lx %08lx  %.9g %.9g\n", gases[g].name, (int)status,
               (unsigned long)float_bits(mn), (unsigned long)float_bits(mn_inert_free), mn,
               mn_inert_free);
#if defined(_WIN32)
        check_bound_by_name(gas, status, mn, mn_inert_free);
#endif
    }
    /* Published example: 90 % CH4 and 10 % C2H6 has methane number 79.6164. */
    {
        const float* gas = gases[sizeof gases / sizeof gases[0] - 1].slots;
        int32_t status = 99;
        float mn = -1.0f, mn_inert_free = -1.0f;
        METHAN(gas, &status, &mn, &mn_inert_free);
        CHECK(status == 0 && fabs(mn - 79.6164) < 1e-3);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
