# The files of the coding core, relative to this folder. Read by this folder's CMakeLists.txt and
# by the fuzz harnesses, which compile the same files with their instrumentation.
set(KORVALIN_CORE_SOURCES
  gf31.h
  field_steps.h
  word_report.h
  word_trace.h
  weighted_sums.h
  bulk_syndromes.h bulk_syndromes.cpp
  word_loops.h word_loops.cpp
  codier1.h codier1.cpp
  codier.h codier.cpp
  check_rules.h
  code_kind.h)
