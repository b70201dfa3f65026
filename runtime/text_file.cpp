#include "runtime/text_file.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef _WIN32
#include "runtime/wide_text.hpp"
#endif

namespace runtime {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::FILE* openForReading(const std::string& path)
{
#ifdef _WIN32
    // The ANSI code page could not name every file; the wide call can.
    return _wfopen(wide(path).c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

std::variant<std::string, FileProblem> readTextFile(const std::string& path)
{
    errno = 0;
    const std::unique_ptr<std::FILE, Closer> file(openForReading(path));
    if (!file)
        return FileProblem{std::strerror(errno)};
    std::string text;
    std::array<char, 1 << 16> buffer;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        text.append(buffer.data(), got);
    // A folder opens but cannot be read (EISDIR).
    if (std::ferror(file.get()))
        return FileProblem{std::strerror(errno)};
    return text;
}

}  // namespace runtime
