// Whether two descriptors name the same regular file, one source per
// platform (same_file_posix.cpp, same_file_windows.cpp).
#pragma once

namespace mncalc::platform {

bool same_file(int a, int b);

} // namespace mncalc::platform
