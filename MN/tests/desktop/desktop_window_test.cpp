// The program on a real desktop: a virtual X screen (Xvfb) with the window
// manager openbox, `frontend` started as a user starts it, and the window
// manager's view of the main dialog read back with xprop.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Matched in quotes against each client's WM_NAME to find the main dialog among the windows that
// openbox manages.
const QString main_dialog_title = QStringLiteral("Methane Number Calculation");

// A child process that is ended when the test ends, however it ends.
class Child {
  public:
    // The process is started at once but not waited for; callers wait with waitForStarted and read
    // the output. Separate channels keep standard output apart from error messages, which the Xvfb
    // display number relies on.
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment) {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // A running child is asked to terminate, given five seconds, then killed and given five more,
    // so no X server or window manager outlives the test.
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(5000);
            }
        }
    }
    QProcess& process() { return process_; }

  private:
    QProcess process_;
};

// Polls `probe` until it gives a value or the time is up.
template <typename T>
std::optional<T> wait_for(const std::function<std::optional<T>()>& probe,
                          std::chrono::milliseconds limit = 20s) {
    // The probe always runs at least once, and once more after the deadline has passed, before the
    // wait gives up; between tries it sleeps 100 ms.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (std::optional<T> value = probe()) {
            return value;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return std::nullopt;
        }
        QThread::msleep(100);
    }
}

class DesktopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A missing tool skips the test instead of failing it; GTEST_SKIP in SetUp also keeps the
        // test body from running.
        for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
            }
        }
        // The scratch directory later serves as HOME and as the XDG directories, so openbox and
        // the program read no settings of the user running the tests.
        ASSERT_TRUE(scratch_.isValid());
        // Xvfb picks a free display and writes its number to standard output.
        screen_ =
            std::make_unique<Child>(QStringLiteral("Xvfb"),
                                    QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                                    QProcessEnvironment::systemEnvironment());
        QProcess& xvfb = screen_->process();
        ASSERT_TRUE(xvfb.waitForStarted(10000)) << "Xvfb: " << xvfb.errorString().toStdString();
        // Waits until Xvfb has written a whole line, or until 20 seconds pass with no new output;
        // an empty line is then caught by the next assertion.
        while (!xvfb.canReadLine() && xvfb.waitForReadyRead(20000)) {
        }
        const QString display_number = QString::fromLatin1(xvfb.readLine()).trimmed();
        ASSERT_FALSE(display_number.isEmpty()) << "Xvfb gave no display";
        environment_ = QProcessEnvironment::systemEnvironment();
        // The display number is prefixed with ':' to form the DISPLAY value.
        environment_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display_number);
        environment_.insert(QStringLiteral("HOME"), scratch_.path());
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch_.path());
        environment_.insert(QStringLiteral("XDG_CACHE_HOME"), scratch_.path());

        window_manager_ = std::make_unique<Child>(
            QStringLiteral("openbox"), QStringList{QStringLiteral("--sm-disable")}, environment_);
        ASSERT_TRUE(window_manager_->process().waitForStarted(10000));
        // openbox counts as running once the root window carries _NET_SUPPORTING_WM_CHECK, which
        // xprop prints as a window id.
        const auto managed = wait_for<bool>([this]() -> std::optional<bool> {
            if (xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QStringLiteral("window id"))) {
                return true;
            }
            return std::nullopt;
        });
        ASSERT_TRUE(managed) << "openbox did not start";
    }

    // Output of xprop on the test's display.
    QString xprop(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral("xprop"), arguments);
        process.waitForFinished(10000);
        return QString::fromLatin1(process.readAllStandardOutput());
    }

    // The screen row of a window's top left corner, inside its frame.
    int window_top(const QString& window) {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        process.waitForFinished(10000);
        const QString info = QString::fromLatin1(process.readAllStandardOutput());
        const QString label = QStringLiteral("Absolute upper-left Y:");
        // Reads the number after the label up to the end of its line; -1 when xwininfo printed no
        // such line.
        const qsizetype at = info.indexOf(label);
        return at < 0
                   ? -1
                   : info.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    }

    // Starts `frontend` and returns the X window id of its main dialog.
    std::optional<QString> start_frontend() {
        QProcessEnvironment environment = environment_;
        // Forcing the xcb platform makes the program open real X windows that openbox manages.
        // TEMP points into the scratch directory for the files the program writes, and leak
        // reports of sanitised builds are turned off so the terminated program exits quietly.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("TEMP"), scratch_.path());
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        program_ = std::make_unique<Child>(QStringLiteral(MN_FRONTEND_PROGRAM), QStringList{},
                                           environment);
        if (!program_->process().waitForStarted(10000)) {
            return std::nullopt;
        }
        return wait_for<QString>([this]() -> std::optional<QString> {
            const QString clients =
                xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
            // xprop prints the client list after a '#' as ids separated by commas. Each id is
            // checked for the dialog's title until one matches or the wait runs out.
            const qsizetype list = clients.indexOf(QLatin1Char('#'));
            if (list < 0) {
                return std::nullopt;
            }
            for (const QString& id : clients.mid(list + 1).split(QLatin1Char(','))) {
                const QString window = id.trimmed();
                if (xprop({QStringLiteral("-id"), window, QStringLiteral("WM_NAME")})
                        .contains(QLatin1Char('"') + main_dialog_title + QLatin1Char('"'))) {
                    return window;
                }
            }
            return std::nullopt;
        });
    }

    // Members are destroyed in reverse order: the program first, then openbox, then Xvfb, so each
    // child still has its display while it is being ended.
    QTemporaryDir scratch_;
    QProcessEnvironment environment_;
    std::unique_ptr<Child> screen_;
    std::unique_ptr<Child> window_manager_;
    std::unique_ptr<Child> program_;
};

// The program runs under openbox, and its main dialog is checked for its allowed actions, its
// title bar and its focus.
TEST_F(DesktopWindowTest, MainDialogCanBeNeitherMinimisedNorMaximised) {
    const std::optional<QString> dialog = start_frontend();
    ASSERT_TRUE(dialog) << "no window titled \"Methane Number Calculation\" appeared";
    // Once openbox manages the dialog it lists what the user may do with it.
    const std::optional<QString> actions = wait_for<QString>([&]() -> std::optional<QString> {
        const QString value =
            xprop({QStringLiteral("-id"), *dialog, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        return value.contains(QStringLiteral("_NET_WM_ACTION_MOVE")) ? std::optional(value)
                                                                     : std::nullopt;
    });
    ASSERT_TRUE(actions) << "openbox lists no actions for the dialog";
    for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
        EXPECT_FALSE(actions->contains(QString::fromLatin1(action)))
            << action << " in " << actions->toStdString();
    }
    // It has a title bar, and the title bar is on the screen.
    const QStringList extents =
        xprop({QStringLiteral("-id"), *dialog, QStringLiteral("_NET_FRAME_EXTENTS")})
            .section(QLatin1Char('='), 1)
            .split(QLatin1Char(','));
    ASSERT_EQ(extents.size(), 4) << "no frame extents";
    const int title_bar = extents[2].trimmed().toInt(); // left, right, top, bottom
    // More than five pixels of top extent means a real title bar and not just a border.
    EXPECT_GT(title_bar, 5);
    // The client area's top minus the title bar height is where the frame starts; zero or more
    // means the title bar is not pushed above the screen.
    EXPECT_GE(window_top(*dialog) - title_bar, 0);

    // The dialog is the window that takes the keyboard.
    const auto active = wait_for<bool>([&]() -> std::optional<bool> {
        const QString value =
            xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
        // The active-window line ends with the id in the same form that _NET_CLIENT_LIST gave for
        // the dialog.
        return value.trimmed().endsWith(*dialog) ? std::optional(true) : std::nullopt;
    });
    EXPECT_TRUE(active) << "the main dialog is not the active window";
}

} // namespace
