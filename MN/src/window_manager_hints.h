// Requests to the window manager that Qt's window flags cannot express.
#pragma once

class QWidget;

namespace mn {

// The main dialog's flags ask for a title bar without minimise or maximise.
// A window manager that offers minimise for every dialog all the same
// (openbox) is asked for a window kind that it never minimises, because a
// minimised modal dialog takes its frame window with it, and on a desktop
// without a task bar neither comes back. Call when the dialog is about to be
// shown: its window must exist, and must not be on the screen yet.
void keep_from_minimising(QWidget& dialog);

} // namespace mn
