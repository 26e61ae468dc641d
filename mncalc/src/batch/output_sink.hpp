// Where the batch output goes: a file or the standard output.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mncalc {

class OutputError : public std::runtime_error {
  public:
    explicit OutputError(const std::string& message, std::size_t written = 0)
        : std::runtime_error(message), written_(written) {}
    // How much of the text being written did go out before the failure.
    std::size_t written() const { return written_; }

  private:
    std::size_t written_;
};

class OutputSink {
  public:
    explicit OutputSink(int fd) : fd_(fd) {}
    // Writes all of `text`; throws OutputError when the system refuses.
    void write(std::string_view text);

  private:
    int fd_;
};

} // namespace mncalc
