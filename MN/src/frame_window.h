// The windowing shell: the frame window and its one text child
// window, "Methane Number Calculation", maximised inside it and never written.
#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace mn {

class FrameWindow : public QMainWindow {
  public:
    // Frame-window settings: requested at left 375, top 0; no menu bar.
    // Width and height are left to the shell: the client area is made just
    // large enough to lie behind the dialog placed over it.
    explicit FrameWindow(QSize client_size);

    void open_child_window();
    void close_child_window();

    // The client area the main dialog is placed against.
    QWidget* client_area() const;

  protected:
    // Restoring the frame brings back the dialogs it owns: a window manager
    // that minimised one anyway hid it with the frame, and without a task
    // bar there would be no other way back to it.
    void changeEvent(QEvent* event) override;

  private:
    QMdiArea* area_;
    QMdiSubWindow* child_ = nullptr;
};

} // namespace mn
