/*
 * Polls every 10 ms for the active modal window and answers it from a queue of expected boxes,
 * matching its name and text against the head of the queue. Warnings are checked for title, icon
 * and a single OK button and then confirmed; confirmations get the expected button clicked.
 * Mismatches, unexpected boxes and unknown windows go to failures_, which failures() joins with
 * every expectation still waiting. reset() clears both lists and starts the single-shot watchdog,
 * which dismisses open modal windows until the main dialog, recognised by its object name, is the
 * active one or none is left.
 */
#include "modal_answerer.h"

#include "confirmation_dialog.h"
#include "mn/resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace mn::testing {
namespace {

// Looks for a child named "question" and takes its text only if it is a QuestionPicture; a missing
// or other child gives an empty string, which is then compared like any other text.
QString question_of(const QWidget* confirmation) {
    const auto* picture = dynamic_cast<QuestionPicture*>(
        confirmation->findChild<QWidget*>(QStringLiteral("question")));
    return picture != nullptr ? picture->question() : QString();
}

// Buttons are found by an object name equal to their numeric id; if none matches, nothing is
// clicked and the box stays open.
void press(QWidget* confirmation, int button_id) {
    if (auto* button = confirmation->findChild<QPushButton*>(QString::number(button_id))) {
        button->click();
    }
}

} // namespace

ModalAnswerer::ModalAnswerer(QObject* parent) : QObject(parent) {
    poll_timer_.setInterval(10);
    // The timer fires from the event loop, including a modal box's nested loop, which is how
    // poll() reaches a box that is blocking the code that opened it.
    connect(&poll_timer_, &QTimer::timeout, this, [this] { poll(); });
    poll_timer_.start();
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        // Closes stacked boxes from the top down until the main dialog or no modal window is
        // active; each box dismissed adds one failure.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal->objectName() == QString::number(id::main_dialog)) {
                break;
            }
            dismiss(modal, QStringLiteral("watchdog: modal box still open"));
        }
    });
}

// Restarting the running watchdog discards its remaining time, so each step gets the full limit,
// 20000 ms by default.
void ModalAnswerer::reset(int watchdog_milliseconds) {
    expected_.clear();
    failures_.clear();
    watchdog_.start(watchdog_milliseconds);
}

QStringList ModalAnswerer::failures() const {
    QStringList all = failures_;
    for (const ExpectedBox& box : expected_) {
        all << QStringLiteral("expected box never came: %1 \"%2\"").arg(box.name, box.text);
    }
    return all;
}

// Records the reason first, then ends the box by its type: a message box with Ok, a dialog by
// pressing No and, if it is still visible, done(0), and any other widget with close().
void ModalAnswerer::dismiss(QWidget* box, const QString& why) {
    failures_ << why;
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        message->done(QMessageBox::Ok);
    } else if (auto* confirmation = qobject_cast<QDialog*>(box)) {
        press(confirmation, id::no);
        if (confirmation->isVisible()) {
            confirmation->done(0);
        }
    } else {
        box->close();
    }
}

void ModalAnswerer::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // Skips an invisible modal widget and the main dialog; the next tick looks again.
    if (modal == nullptr || !modal->isVisible() ||
        modal->objectName() == QString::number(id::main_dialog)) {
        return;
    }
    auto* message = qobject_cast<QMessageBox*>(modal);
    const bool is_confirmation = dynamic_cast<ConfirmationDialog*>(modal) != nullptr;
    // Message boxes are compared under the name "warning", the name ExpectedBox uses for them;
    // other windows by their object name.
    const QString name = message != nullptr ? QStringLiteral("warning") : modal->objectName();
    const QString text = message != nullptr ? message->text() : question_of(modal);
    if (expected_.empty()) {
        dismiss(modal, QStringLiteral("unexpected box: %1 \"%2\"").arg(name, text));
        return;
    }
    // The head is consumed even on a mismatch, so each box uses up exactly one expectation.
    const ExpectedBox next = expected_.front();
    expected_.pop_front();
    if (next.name != name || next.text != text) {
        failures_ << QStringLiteral("expected %1 \"%2\", got %3 \"%4\"")
                         .arg(next.name, next.text, name, text);
    }
    // The answer follows the box's type, not the expectation: a message box gets OK whatever
    // next.button holds.
    if (message != nullptr) {
        if (message->windowTitle() != QStringLiteral("MN-calculation") ||
            message->icon() != QMessageBox::Warning || message->buttons().size() != 1 ||
            message->button(QMessageBox::Ok) == nullptr) {
            failures_ << QStringLiteral("warning box is not titled MN-calculation with a warning "
                                        "icon and one OK button: \"%1\"")
                             .arg(text);
        }
        message->button(QMessageBox::Ok)->click();
    } else if (is_confirmation) {
        press(modal, next.button);
    } else {
        // A modal dialog that is neither a message box nor a ConfirmationDialog is recorded and
        // dismissed.
        dismiss(modal, QStringLiteral("unknown modal window %1").arg(name));
    }
}

} // namespace mn::testing
