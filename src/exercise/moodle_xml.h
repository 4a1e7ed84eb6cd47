#pragma once
// A class set in Moodle's XML question format, for a teacher to import into a quiz.

#include <string>
#include <vector>

#include "task.h"

namespace korvalin {

// The class set as Moodle XML: one cloze question per task and sheet. Byte-identical for the
// same input.
std::string MoodleXml(const std::vector<std::vector<TTask>>& sheets);

}  // namespace korvalin
