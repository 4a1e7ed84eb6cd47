# The files of the coding pipeline, relative to this folder. Read by this folder's CMakeLists.txt
# and by the fuzz harnesses, which compile the same files with their instrumentation.
set(KORVALIN_PIPELINE_SOURCES
  read_columns.h read_columns.cpp
  pipeline.h pipeline.cpp
  input_rules.h input_rules.cpp
  outside_alphabet.h outside_alphabet.cpp
  word_outcome.h word_outcome.cpp
  repair_marks.h repair_marks.cpp
  block_table.h block_table.cpp
  walkthrough.h walkthrough.cpp
  walkthrough_lines.h walkthrough_lines.cpp
  walkthrough_encoding.cpp walkthrough_decoding.cpp)
