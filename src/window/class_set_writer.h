#pragma once
// Writes a class set into its files: the students' sheets, and on request the solutions and the
// Moodle questions. All files or none: each is written to a temporary file beside its target and
// renamed only when every one of them is complete, so a failure leaves nothing half-written.
// The main window's dialog and the command line both write through here.

#include <QString>
#include <cstdint>
#include <optional>

#include "task.h"

namespace korvalin {

// The most sheets one class set may have: a large school year, and a bound on the time it takes.
inline constexpr int MaxClassSetCopies = 200;

struct TClassSetFiles {
  QString Worksheets;  // required
  QString Solutions;   // empty: not written
  QString Moodle;      // empty: not written
  bool operator==(const TClassSetFiles&) const = default;
};

struct TClassSetFailure {
  enum class TKind {
    SameFile,     // two outputs name one file (Path and OtherPath)
    CannotWrite,  // Path cannot be written; Reason says why
  };
  TKind Kind{};
  QString Path;
  QString OtherPath;
  QString Reason;
};

// A seed for a class set when the user gives none: from the system's random source, six digits,
// short enough to be typed from a sheet's header.
std::uint64_t ChooseClassSetSeed();

// Makes the class set of `request` and writes it. Needs a QGuiApplication (offscreen will do).
// Returns the first failure, or nothing when every file was written.
std::optional<TClassSetFailure> WriteClassSet(const TClassSetRequest& request,
                                              const TClassSetFiles& files);

}  // namespace korvalin
