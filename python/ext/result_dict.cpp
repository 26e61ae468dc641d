/*
 * Turns a calculation result into nested Python dicts and lists. visit_result walks the fields and
 * calls the DictWriter for each one. The writer keeps a stack of open containers and puts every
 * value into the one on top. The first object opened becomes the root dict that take returns.
 */
#include "bindings.hpp"

#include <vector>

namespace tervol_python {

namespace {

// Builds nested dicts and lists from the fields of tervol::visit_result.
class DictWriter final : public tervol::ResultVisitor {
  public:
    // Moves root_ out, so it is called once, after the visit.
    py::dict take() { return std::move(root_); }

    void number(std::string_view key, float value) override { put(key, py::float_(value)); }
    void integer(std::string_view key, std::int64_t value) override { put(key, py::int_(value)); }
    void boolean(std::string_view key, bool value) override { put(key, py::bool_(value)); }
    void text(std::string_view key, std::string_view value) override {
        put(key, py::str(value.data(), value.size()));
    }
    void null(std::string_view key) override { put(key, py::none()); }
    // The first object becomes root_. Later ones are put into the enclosing container first and
    // then pushed, and they can still be filled afterwards because a py::dict refers to the same
    // object.
    void begin_object(std::string_view key) override {
        py::dict object;
        if (open_.empty()) {
            root_ = object;
        } else {
            put(key, object);
        }
        open_.push_back({object, false});
    }
    void end_object() override { open_.pop_back(); }
    // The list flag makes put append to it and ignore the keys of its elements.
    void begin_array(std::string_view key) override {
        py::list array;
        put(key, array);
        open_.push_back({array, true});
    }
    void end_array() override { open_.pop_back(); }

  private:
    struct Open {
        py::object container;
        bool list;
    };

    // Needs an open container on the stack. The key is used only when that container is a dict.
    void put(std::string_view key, py::object value) {
        const Open& top = open_.back();
        if (top.list) {
            top.container.cast<py::list>().append(std::move(value));
        } else {
            top.container.cast<py::dict>()[py::str(key.data(), key.size())] = std::move(value);
        }
    }

    py::dict root_;
    std::vector<Open> open_;
};

} // namespace

py::dict result_dict(const tervol::ResultSource& source) {
    DictWriter writer;
    tervol::visit_result(source, writer);
    return writer.take();
}

} // namespace tervol_python
