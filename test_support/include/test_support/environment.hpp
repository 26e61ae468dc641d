// Setting and removing environment variables in tests, on POSIX systems and
// on Windows (which has no setenv; an empty value removes a variable there).
#pragma once

#include <cstdlib>
#include <string>

namespace test_support {

inline void set_environment(const std::string& name, const std::string& value) {
#if defined(_WIN32)
    ::_putenv_s(name.c_str(), value.c_str());
#else
    ::setenv(name.c_str(), value.c_str(), 1);
#endif
}

inline void unset_environment(const std::string& name) {
#if defined(_WIN32)
    ::_putenv_s(name.c_str(), "");
#else
    ::unsetenv(name.c_str());
#endif
}

} // namespace test_support
