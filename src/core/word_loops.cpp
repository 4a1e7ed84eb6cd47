/*
 * Length checks that the word loops call before they touch their output, so a wrong length throws
 * std::invalid_argument and leaves the caller's text as it was.
 */
#include "word_loops.h"

#include <stdexcept>

namespace korvalin::detail {

void RequireLength(const char* operation, std::size_t expected, std::size_t given) {
  if (expected == given) return;
  throw std::invalid_argument(std::string(operation) + " expects " + std::to_string(expected) +
                              " characters, got " + std::to_string(given));
}

void RequireWholeWords(const char* operation, std::size_t word_length, std::size_t given) {
  // Empty text passes as zero words; word_length is the divisor here, so it must not be 0.
  if (given % word_length == 0) return;
  throw std::invalid_argument(std::string(operation) + " expects a multiple of " +
                              std::to_string(word_length) + " characters, got " +
                              std::to_string(given));
}

void RequireShorterThan(const char* operation, std::size_t limit, std::size_t given) {
  // The bound is exclusive: 0 to limit - 1 characters pass, a full code word throws.
  if (given < limit) return;
  throw std::invalid_argument(std::string(operation) + " expects fewer than " +
                              std::to_string(limit) + " characters, got " + std::to_string(given));
}

}  // namespace korvalin::detail
