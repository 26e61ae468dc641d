#include "report/report_file.hpp"
#include "test_support/environment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using tervol::report::report_path;

void set_temp(const std::optional<std::string>& value) {
    if (value) {
        test_support::set_environment("TEMP", *value);
    } else {
        test_support::unset_environment("TEMP");
    }
}

// `directory` with the platform's separator and the file name ("\\" on
// Windows).
std::string in(std::string directory) {
    directory += std::filesystem::path::preferred_separator == '\\' ? '\\' : '/';
    directory += "tervol.lst";
    return directory;
}

TEST(ReportPath, FromTemp) {
    const std::string dir244(244, 'd'); // 244 + "/tervol.lst" = 255 characters
    struct Case {
        const char* what;
        std::optional<std::string> temp;
        std::string expected;
    };
    const Case cases[] = {
        {"plain directory", "/var/tmp", in("/var/tmp")},
        {"cut at the first blank", "/var/my reports", in("/var/my")},
        {"unset: the root directory", std::nullopt, in("")},
        {"set but empty", "", in("")},
        {"leading blank", " /var/tmp", in("")},
        {"exactly 255 characters", dir244, in(dir244)},
        {"256 characters: no report", dir244 + "e", ""},
        {"longer than the lookup's buffer, no blank in it", std::string(300, 'd'), ""},
        {"long value cut at an early blank", std::string(99, 'd') + " " + std::string(200, 'e'),
         in(std::string(99, 'd'))},
    };
    for (const Case& c : cases) {
        set_temp(c.temp);
        EXPECT_EQ(report_path(), c.expected) << c.what;
    }
    test_support::unset_environment("TEMP");
}

TEST(ReportFile, MissingDirectoryIsLeftOut) {
    const auto dir = std::filesystem::temp_directory_path() / "tervol-no-such-directory";
    std::filesystem::remove_all(dir);
    tervol::report::ReportFile file((dir / "tervol.lst").string());
    EXPECT_FALSE(file.is_open());
    file.write("ignored\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir));
}

} // namespace
