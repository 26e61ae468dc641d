#include "window_manager_hints.h"

namespace mn {

// Window managers of this platform honour the dialog's hints.
void keep_from_minimising(QWidget&) {}

} // namespace mn
