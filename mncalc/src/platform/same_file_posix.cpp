#include "platform/same_file.hpp"

#include <sys/stat.h>

namespace mncalc::platform {

// Same device and inode means the same file. Only a's type is tested: a descriptor with the same
// device and inode is that same file, so b is regular too.
bool same_file(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && S_ISREG(sa.st_mode) &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace mncalc::platform
