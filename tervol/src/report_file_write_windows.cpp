#include "report_file_write.hpp"

#include <algorithm>
#include <climits>
#include <io.h>

namespace tervol::listing {

std::size_t write_report_text(int descriptor, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(text.size() - done, INT_MAX));
        const int count = ::_write(descriptor, text.data() + done, chunk);
        if (count <= 0) {
            break; // a full disk or a write error: the report stays short
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

void cut_report_file(int descriptor, std::size_t length) {
    static_cast<void>(::_chsize_s(descriptor, static_cast<long long>(length)));
}

void close_report_file(int descriptor) {
    ::_close(descriptor); // closes the handle too
}

} // namespace tervol::listing
