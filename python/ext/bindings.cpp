/*
 * Conversions from Python arguments to the core's types, each raising ValueError on bad input,
 * plus the Ctrl-C check used by run_interruptible. The StopCheck closure captures the
 * InterruptCheck by pointer, so the InterruptCheck has to outlive every call to the check.
 */
#include "bindings.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace tervol_python {

tervol::Unit unit_named(const std::string& name) {
    const auto unit = tervol::unit_from_name(name);
    if (!unit) {
        std::string names;
        for (std::string_view known : tervol::unit_names) {
            // Builds a list such as 'a', 'b', quoting each name, for the error message.
            names += (names.empty() ? "'" : ", '") + std::string(known) + "'";
        }
        throw py::value_error("unit must be one of " + names + ", not '" + name + "'");
    }
    return *unit;
}

tervol::Composition composition_from(const FloatArray& figures) {
    // Checking the shape first makes sure copy_n reads exactly component_count floats from the
    // array.
    if (figures.ndim() != 1 || figures.shape(0) != tervol::component_count) {
        throw py::value_error("a composition has 17 figures");
    }
    tervol::Composition composition;
    std::copy_n(figures.data(), composition.size(), composition.begin());
    return composition;
}

tervol::Composition prepared(const FloatArray& figures, const std::string& unit, bool normalize) {
    return tervol::enter_figures(composition_from(figures), {unit_named(unit), normalize})
        .composition;
}

tervol::StopCheck InterruptCheck::stop_check() {
    return [this] {
        const auto now = std::chrono::steady_clock::now();
        // Once an interrupt has been seen, the answer stays true without taking the lock again;
        // otherwise the lock is taken at most once every 20 ms.
        if (interrupted_ || now - last_ < std::chrono::milliseconds(20)) {
            return interrupted_;
        }
        last_ = now;
        // PyErr_CheckSignals needs the interpreter lock, so it is held here until the closure
        // returns.
        const py::gil_scoped_acquire locked;
        interrupted_ = PyErr_CheckSignals() != 0;
        return interrupted_;
    };
}

void InterruptCheck::raise_if_interrupted() const {
    if (interrupted_) {
        // error_already_set picks up the exception the signal handler left pending, usually
        // KeyboardInterrupt.
        throw py::error_already_set();
    }
}

} // namespace tervol_python
