#include "host/rubyhost/LoadableFile.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace rubyhost {
namespace {

// The library file, open for reading, closed when this ends; fd is negative when it could not
// be opened.
struct File {
    // O_NONBLOCK: a path that became a FIFO since it was looked at must not wait for a writer;
    // a regular file reads as usual.
    explicit File(const std::string& name)
        : path(name), fd(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
    }
    ~File()
    {
        if (fd >= 0) close(fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // The bytes [offset, offset + count), which the caller has found to lie within the size.
    // Empty on success; otherwise why they could not be read.
    std::string Read(std::uint64_t offset, void* into, std::size_t count) const
    {
        auto* bytes = static_cast<unsigned char*>(into);
        while (count > 0) {
            const ssize_t got = pread(fd, bytes, count, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return path + " cannot be read (" + std::strerror(errno) + ")";
            if (got == 0) return path + " grew shorter while it was read";
            bytes += got;
            offset += static_cast<std::uint64_t>(got);
            count -= static_cast<std::size_t>(got);
        }
        return {};
    }

    std::string CutShort(const char* what, std::uint64_t need) const
    {
        return path + " is cut short (" + std::to_string(size) + " bytes; " + what + " " +
               std::to_string(need) + ")";
    }

    // For an offset and a count whose sum does not fit in 64 bits: no file could hold those bytes.
    std::string Damaged(const char* what) const
    {
        return path + " is damaged (" + what + " ends past the largest possible file)";
    }

    const std::string& path;
    const int fd;
    std::uint64_t size = 0;
};

// The file's header, program header table and loadable segments against its size, for one ELF
// class.
template <class Header, class ProgramHeader>
std::string CheckClass(const File& file)
{
    if (file.size < sizeof(Header)) return file.CutShort("its ELF header needs", sizeof(Header));
    Header header;
    if (std::string error = file.Read(0, &header, sizeof header); !error.empty()) return error;
    // A program header of another size, or none at all, is a fault dlopen names.
    if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0) return {};

    // At most 65535 entries of a few dozen bytes: the table's size cannot overflow.
    const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(ProgramHeader);
    std::uint64_t tableEnd = 0;
    if (__builtin_add_overflow(std::uint64_t{header.e_phoff}, tableSize, &tableEnd))
        return file.Damaged("its program header table");
    if (tableEnd > file.size) return file.CutShort("its program header table needs", tableEnd);
    std::vector<ProgramHeader> table(header.e_phnum);
    if (std::string error = file.Read(header.e_phoff, table.data(), tableSize); !error.empty())
        return error;

    std::uint64_t need = 0;
    for (const ProgramHeader& segment : table) {
        if (segment.p_type != PT_LOAD || segment.p_filesz == 0) continue;
        std::uint64_t end = 0;
        const std::uint64_t offset = segment.p_offset, count = segment.p_filesz;
        if (__builtin_add_overflow(offset, count, &end)) return file.Damaged("a loadable segment");
        need = std::max(need, end);
    }
    if (need > file.size) return file.CutShort("its loadable segments need", need);
    return {};
}

// For a path whose links lead to something other than a regular file.
std::string NotAFile(const std::string& path, mode_t mode)
{
    const char* kind = S_ISFIFO(mode)   ? "a FIFO"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISDIR(mode)  ? "a folder"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                                        : nullptr;
    if (kind == nullptr) return path + " is not a file";
    return path + " is not a file (it is " + kind + ")";
}

}  // namespace

std::string UnloadableReason(const std::string& path)
{
    // Looked at, links followed, before anything opens it: a FIFO is then never opened, and a
    // socket, a device or a folder is named for what it is rather than by the error that
    // opening or mapping it gives. Once open it is looked at again, for one whose kind changed
    // in between.
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return {};
    if (!S_ISREG(status.st_mode)) return NotAFile(path, status.st_mode);

    File file(path);
    if (file.fd < 0 || fstat(file.fd, &status) != 0) return {};
    if (!S_ISREG(status.st_mode)) return NotAFile(path, status.st_mode);
    file.size = static_cast<std::uint64_t>(status.st_size);

    // A file that ends within the magic number, an empty one among them, is the start of an ELF
    // file cut short as long as the bytes it has are those of the magic number.
    unsigned char ident[EI_NIDENT] = {};
    const auto identSize = static_cast<std::size_t>(std::min<std::uint64_t>(file.size, EI_NIDENT));
    if (std::string error = file.Read(0, ident, identSize); !error.empty()) return error;
    if (std::memcmp(ident, ELFMAG, std::min<std::size_t>(identSize, SELFMAG)) != 0) return {};
    if (identSize < EI_NIDENT) return file.CutShort("its ELF header needs at least", EI_NIDENT);

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
    constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif
    if (ident[EI_DATA] != kByteOrder) return {};
    if (ident[EI_CLASS] == ELFCLASS64) return CheckClass<Elf64_Ehdr, Elf64_Phdr>(file);
    if (ident[EI_CLASS] == ELFCLASS32) return CheckClass<Elf32_Ehdr, Elf32_Phdr>(file);
    return {};
}

}  // namespace rubyhost
