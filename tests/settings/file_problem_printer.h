#pragma once
// File problems by name in test failure messages.
#include <ostream>

#include "settings/file_problem.h"

namespace zephyrin {

inline void PrintTo(FileProblem problem, std::ostream* out) {
  *out << (problem == FileProblem::kNone ? "written" : DescribeFileProblem(problem));
}

}  // namespace zephyrin
