#pragma once
// Text helpers of the task generator: the codes and the Rechenweg speak UTF-32, a task speaks
// UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

// The UTF-8 form of a text of code points (each below U+110000, no surrogates).
std::string Utf8(std::u32string_view text);
// A text as its lines, without the line breaks; an empty last line is dropped.
std::vector<std::string> Lines(std::u32string_view text);
// A number in decimal, negative ones with a hyphen-minus, as a student types it.
std::string Number(std::int64_t value);
// "S₀", "S₁", ...: a name with a subscript digit 0..9.
std::string Indexed(std::string_view name, int digit);

}  // namespace korvalin
