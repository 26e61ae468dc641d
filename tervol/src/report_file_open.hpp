// Opening the report file for writing: the platform's own part of the report
// file, one implementation per platform chosen by the build.
#pragma once

#include <string>

namespace tervol::listing {

// A descriptor open for writing (created when missing, never emptied or cut
// here), that child processes do not inherit and that never blocks, or -1
// when the report must be left out: also when the name is a link, or the
// file has other names or is not the caller's own, since a planted link must
// never make the caller write into some other file.
int open_report_file(const std::string& path);

} // namespace tervol::listing
