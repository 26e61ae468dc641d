#include "report/report_file.hpp"

#include "kelvab/kelvab.h"
#include "platform/report_file.hpp"
#include "report/report_writer.hpp"

namespace tervol::report {
namespace {

#if defined(_WIN32)
constexpr char separator = '\\';
#else
constexpr char separator = '/';
#endif

constexpr std::string_view file_name = "tervol.lst";

} // namespace

std::string report_path() {
    char directory[path_capacity];
    kelvab::environment_lookup("TEMP", 4, directory, static_cast<int32_t>(path_capacity));
    const auto length = static_cast<std::size_t>(
        kelvab::leading_part_length(directory, ' ', static_cast<int32_t>(path_capacity)));
    if (length + 1 + file_name.size() > path_capacity) {
        return {};
    }
    std::string path(directory, length);
    path += separator;
    path += file_name;
    return path;
}

ReportStamp stamp_now() {
    ReportStamp stamp;
    kelvab::date_time_texts(stamp.date.data(), stamp.time.data());
    return stamp;
}

// The earlier report is overwritten from the beginning and then cut to the
// new length, not emptied when opened: emptying a file that has data makes
// some file systems (ext4) write it out at once, which costs far more than
// the calculation.
ReportFile::ReportFile(const std::string& path) {
    if (!path.empty()) {
        descriptor_ = open_report_file(path);
    }
}

ReportFile::~ReportFile() {
    if (descriptor_ >= 0) {
        if (!written_) {
            cut_report_file(descriptor_, 0);
        }
        close_report_file(descriptor_);
    }
}

void ReportFile::write(std::string_view text) {
    if (descriptor_ < 0 || written_) {
        return;
    }
    written_ = true;
    cut_report_file(descriptor_, write_report_text(descriptor_, text));
}

Result calculate_with_report_file(const Composition& composition, std::string& buffer) {
    ReportFile file;
    if (!file.is_open()) {
        return calculate(composition); // the same result, without formatting a report nobody gets
    }
    buffer.clear();
    const Result result = calculate_into(composition, stamp_now(), buffer);
    file.write(buffer);
    return result;
}

} // namespace tervol::report
