// The JSON text of the front ends: strings, numbers, nesting, and the walk
// over a result written through it.
#include "tervol/csv/json_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace std::string_literals;

// Wraps append_json_string so each case compares one complete string, surrounding quotes included.
std::string json_string(const std::string& text) {
    std::string out;
    tervol::append_json_string(out, text);
    return out;
}

TEST(JsonText, StringsEscapedAndBrokenUtf8Replaced) {
    struct Case {
        std::string text;
        std::string json;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // The expected texts count replacements per byte. "\xC0\xAF" gives two and "\xF4\x90\x80\x80"
    // four, so each byte of an overlong form, a surrogate or a point above U+10FFFF is replaced on
    // its own. In the cut-short case the closing quote byte is read afresh and comes out escaped
    // as \".
    const Case cases[] = {
        {"", R"("")"},
        {"CH4 / N2", R"("CH4 / N2")"},
        {"say \"x\" \\ y", R"("say \"x\" \\ y")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"a\x01"s
         "\x1F\x7F"
         "\0z"s,
         "\"a\\u0001\\u001f\x7F\\u0000z\""},
        // Valid sequences of two, three and four bytes stay as they are.
        {"\xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"\xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        // A byte that starts nothing.
        {"a\xFF"
         "b",
         "\"a" + fffd + "b\""},
        {"\x80", "\"" + fffd + "\""},
        // A sequence cut short: one replacement, and the byte that broke it
        // is read afresh.
        {"\xC3(", "\"" + fffd + "(\""},
        {"\xE2\x82", "\"" + fffd + "\""},
        {"\xF0\x9F\x98\"", "\"" + fffd + "\\\"\""},
        // Overlong forms, surrogates and code points above U+10FFFF.
        {"\xC0\xAF", "\"" + fffd + fffd + "\""},
        {"\xE0\x80\xAF", "\"" + fffd + fffd + fffd + "\""},
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json_string(c.text), c.json) << c.json;
    }
}

// Non-finite floats have no JSON form, so number writes null for them. Finite values use the
// shortest text: the sign of -0 stays, and large or small magnitudes take exponent form, as
// 3.4028235e+38.
TEST(JsonText, NumbersShortestAndNullWhenNotFinite) {
    struct Case {
        float value;
        const char* json;
    };
    const Case cases[] = {
        {79.61645f, "79.61645"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {-0.0f, "-0"},
        {6.1035156e-05f, "6.1035156e-05"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        std::string out;
        tervol::JsonWriter(out).number(c.value);
        EXPECT_EQ(out, c.json) << c.json;
    }
    // The int64 minimum and the uint64 maximum check full-width integer output. The expected text
    // also shows array items joined by commas with no spaces.
    std::string out;
    tervol::JsonWriter json(out);
    json.begin_array();
    json.integer(std::numeric_limits<std::int64_t>::min());
    json.unsigned_integer(std::numeric_limits<std::uint64_t>::max());
    json.boolean(true);
    json.null();
    json.end_array();
    EXPECT_EQ(out, "[-9223372036854775808,18446744073709551615,true,null]");
}

// The writer places commas itself from the order of calls: a key after a closed container, or a
// value after another value, gets one. Keys are escaped like strings, as "y\n" shows.
TEST(JsonText, NestedObjectsAndArraysSeparatedByCommas) {
    std::string out;
    tervol::JsonWriter json(out);
    json.begin_object();
    json.key("a");
    json.begin_array();
    json.end_array();
    json.key("b");
    json.begin_object();
    json.end_object();
    json.key("c");
    json.begin_array();
    json.begin_object();
    json.key("x");
    json.integer(1);
    json.key("y\n");
    json.begin_array();
    json.number(1.5f);
    json.text("t");
    json.end_array();
    json.end_object();
    json.begin_array();
    json.end_array();
    json.null();
    json.end_array();
    json.key("d");
    json.boolean(false);
    json.end_object();
    EXPECT_EQ(out, R"({"a":[],"b":{},"c":[{"x":1,"y\n":[1.5,"t"]},[],null],"d":false})");
}

// Writes the result with an entry total of 100 and, unless one is given, no entry fields.
std::string result_json(const tervol::Result& result, const tervol::Composition& composition,
                        const tervol::EntryFields* entry = nullptr) {
    std::string out;
    tervol::append_result_json(out, {result, composition, 100.0f, entry});
    return out;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The walk gives the groups and target misses that the result holds, not its
// whole arrays; a rejected gas has no methane numbers and no properties.
TEST(ResultJson, CountedItemsNullsOfARejectedGasAndTheEntry) {
    // Only group_count groups and target_miss_count misses are written, so groups[1] must not
    // appear in the output.
    tervol::Result result;
    result.accepted = true;
    result.calculated = true;
    result.status = 3; // stands with reservation: shown with " ?"
    result.methane_number = 70.25f;
    result.group_count = 1;
    result.groups[0] = {3, 70.5f, 100.0f, {50.0f, 50.0f, 0.0f}, true};
    result.groups[1] = {7, 1.0f, 1.0f, {}, false}; // beyond the count
    result.target_miss_count = 2;
    result.target_misses[0] = {11, 80.0f, 78.0f};
    result.target_misses[1] = {0, 1.0f, 2.0f}; // no component has slot 0
    // An infinite density must come out as null, like any non-finite number.
    result.properties.density = std::numeric_limits<float>::infinity();
    tervol::Composition composition{};
    composition[10] = 100.0f;

    const std::string json = result_json(result, composition);
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    // Composition lists its components by name, starting with CO, right after entry_total.
    EXPECT_TRUE(contains(json, R"({"entry_total":100,"composition":{"CO":0,)")) << json;
    // With status 3, mn_display shows 70.25 as "70 ?".
    EXPECT_TRUE(contains(json, R"("mn":70.25,"mn_display":"70 ?",)")) << json;
    EXPECT_TRUE(contains(json, R"("groups":[{"group":3,"mn":70.5,"share":100,)"
                               R"("position_share":[50,50,0],"extrapolated":true}],)"))
        << json;
    // Slot 11 is named CH4, while slot 0 gets a null component name instead of failing the walk.
    EXPECT_TRUE(contains(json, R"("target_misses":[{"slot":11,"component":"CH4",)"
                               R"("target_share":80,"apportioned_total":78},)"
                               R"({"slot":0,"component":null,"target_share":1,)"
                               R"("apportioned_total":2}],)"))
        << json;
    EXPECT_TRUE(contains(json, R"("density_kg_per_m3":null,)")) << json;
    // Without an entry pointer, no unit key is written.
    EXPECT_FALSE(contains(json, R"("unit")")) << json;

    // A default Result with status -1 stands for a rejected gas. Its methane numbers and
    // properties come out null and its arrays empty, even though entry fields are given.
    tervol::Result rejected;
    rejected.status = -1;
    const tervol::Composition entered = composition;
    const tervol::EntryFields entry{{tervol::Unit::mass, true}, entered};
    const std::string refused = result_json(rejected, composition, &entry);
    // The entry fields put unit, normalize and the entered composition at the front of the object.
    EXPECT_TRUE(contains(refused, R"({"unit":"mass","normalize":true,"entered":{"CO":0,)"))
        << refused;
    EXPECT_TRUE(contains(refused, R"("accepted":false,"mn":null,"mn_display":null,)"
                                  R"("mn_inert_free":null,"mn_lambda1":null,)"))
        << refused;
    EXPECT_TRUE(contains(refused, R"("groups":[],"target_misses":[],)")) << refused;
    EXPECT_TRUE(contains(refused, R"(,"properties":null})")) << refused;
}

} // namespace
