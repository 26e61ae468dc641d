// Starts the built program with posix_spawn: the tests that use this run on
// POSIX systems only.
#include "run_mncalc.hpp"

#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to the child process so that it inherits the test's environment.
extern char** environ;

namespace mncalc_test {

Run run_mncalc(const std::vector<std::string>& arguments, const std::string& input) {
    // The stdin file's fresh directory also receives stdout and stderr, and the whole directory is
    // removed only when `in` is destroyed after the reads at the end.
    const TempFile in(input, "stdin");
    const std::string out_path = in.directory() + "/stdout";
    const std::string err_path = in.directory() + "/stderr";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens happen in the child before it execs, binding descriptors 0, 1 and 2 to the three
    // files.
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);

    std::vector<std::string> words = {MNCALC_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The argv pointers point into `words`, which has to outlive the spawn; the list ends with the
    // null pointer that exec requires.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    Run run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, MNCALC_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " MNCALC_BINARY);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal is reported as 128 plus the signal number, as shells do, so a
    // crash cannot look like a normal exit code.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = read_file(out_path);
    run.err = read_file(err_path);
    return run;
}

} // namespace mncalc_test
