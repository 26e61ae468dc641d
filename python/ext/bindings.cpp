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
            names += (names.empty() ? "'" : ", '") + std::string(known) + "'";
        }
        throw py::value_error("unit must be one of " + names + ", not '" + name + "'");
    }
    return *unit;
}

tervol::Composition composition_from(const FloatArray& figures) {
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

} // namespace tervol_python
