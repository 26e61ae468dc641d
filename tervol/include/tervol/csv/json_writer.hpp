// JSON text for the front ends that write it (mncalc, the web page): a
// writer that appends values to a string, and the whole result of one gas
// through it. Numbers are single-precision values written as the shortest
// text that reads back to the same value; values that are not finite are
// written as null. Texts that are not valid UTF-8 are repaired, each broken
// sequence replaced by U+FFFD, never refused.
#pragma once

#include "tervol/text/result_fields.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace tervol {

// `text` as a JSON string, quotes included: '"', '\' and the control
// characters escaped, everything else as it is.
void append_json_string(std::string& out, std::string_view text);

// Appends compact JSON (no blanks) to `out`. Within an object, key() comes
// before each value; within an array, values follow one another.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void key(std::string_view key);
    void number(float value);
    void integer(std::int64_t value);
    void unsigned_integer(std::uint64_t value);
    void boolean(bool value);
    void text(std::string_view value);
    void null();
    void begin_object();
    void end_object();
    void begin_array();
    void end_array();

  private:
    void before_value();

    std::string& out_;
    bool follows_ = false; // a value stands before, so a comma comes first
    bool keyed_ = false;   // key() was just written
};

// A visitor of visit_result that writes JSON.
class JsonResultWriter final : public ResultVisitor {
  public:
    explicit JsonResultWriter(std::string& out) : json_(out) {}

    void number(std::string_view key, float value) override;
    void integer(std::string_view key, std::int64_t value) override;
    void boolean(std::string_view key, bool value) override;
    void text(std::string_view key, std::string_view value) override;
    void null(std::string_view key) override;
    void begin_object(std::string_view key) override;
    void end_object() override;
    void begin_array(std::string_view key) override;
    void end_array() override;

  private:
    void key(std::string_view key);

    JsonWriter json_;
};

// The whole result of one gas as one JSON object (see visit_result).
void append_result_json(std::string& out, const ResultSource& source);

// The gas properties of the table (property_fields) as a JSON array, each
// {"key", "label", "unit", "conditions", "meaning"}: for a page that labels
// them as mncalc's text report does.
void append_property_fields_json(std::string& out);

} // namespace tervol
