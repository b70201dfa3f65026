#pragma once
#include <string>
#include <variant>

namespace runtime {

// Why a file could not be read, in the system's words ("No such file or directory").
struct FileProblem {
    std::string reason;
    bool operator==(const FileProblem&) const = default;
};

// The whole content of the file at `path` (UTF-8), as it is: no line ends are changed.
std::variant<std::string, FileProblem> readTextFile(const std::string& path);

}  // namespace runtime
