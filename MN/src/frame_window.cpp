/*
 * Builds the window that stands behind the main dialog: an MDI area painted in the window's own
 * ground colour holding a single frameless, maximised, read-only text child. main creates it at
 * the size the dialog needs, shows it and opens the child, and closes the child once the dialog
 * has ended. When the frame comes back from being minimised, changeEvent also restores the visible
 * dialogs it owns.
 */
#include "frame_window.h"

#include "mn/dialog_template.h"
#include "pictures.h"

#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace mn {

FrameWindow::FrameWindow(QSize client_size) : area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("frame"));
    setWindowTitle(QStringLiteral("MN-calculation"));
    setWindowIcon(flame_icon());
    // Unobtrusive behind the dialog: the dialog's own ground, no frames.
    area_->setFrameShape(QFrame::NoFrame);
    area_->setBackground(palette().window());
    setCentralWidget(area_);
    resize(client_size);
    // A fixed pixel position, the same on every screen.
    move(375, 0);
}

void FrameWindow::open_child_window() {
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFocusPolicy(Qt::NoFocus);
    QPalette ground = text->palette();
    ground.setBrush(QPalette::Base, palette().window());
    text->setPalette(ground);
    // Maximised without a title bar of its own: nothing but the ground shows.
    child_ = area_->addSubWindow(text, Qt::SubWindow | Qt::FramelessWindowHint);
    child_->setObjectName(QStringLiteral("child"));
    child_->setWindowTitle(QString::fromLatin1(main_dialog_title));
    child_->setWindowIcon(flame_icon());
    child_->showMaximized();
}

// The null check makes a second call, or a call with no child open, do nothing; deleteLater leaves
// the deletion to the event loop.
void FrameWindow::close_child_window() {
    if (child_ != nullptr) {
        area_->removeSubWindow(child_);
        child_->deleteLater();
        child_ = nullptr;
    }
}

QWidget* FrameWindow::client_area() const {
    return area_;
}

void FrameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only a state change that leaves the frame not minimised, such as a restore, goes on.
    if (event->type() != QEvent::WindowStateChange || isMinimized()) {
        return;
    }
    // Direct children only; the main dialog qualifies because main creates it with the frame as
    // owner.
    for (QDialog* owned : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (owned->isVisible() && owned->isMinimized()) {
            owned->setWindowState(owned->windowState() & ~Qt::WindowMinimized);
            owned->raise();
            owned->activateWindow();
        }
    }
}

} // namespace mn
