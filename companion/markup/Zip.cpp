/*
 * Builds a zip archive as one string. Each entry is written as a local header, its name and its
 * data, while a matching record with the entry's offset is gathered in a second string. That
 * directory is appended after the last entry, and a closing record says where it begins. Sizes and
 * offsets are 32-bit fields, so the limits are checked before values are narrowed to them.
 */
#include "companion/markup/Zip.h"

#include <zlib.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace markup {

namespace {

// The fixed fields of the zip format, little-endian.
void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}
// The low half goes first, so 0x04034B50 comes out as the bytes 50 4B 03 04.
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

constexpr unsigned kVersion = 20;     // 2.0: deflate, as every reader takes
constexpr unsigned kUtf8Names = 1u << 11;
constexpr unsigned kStored = 0, kDeflated = 8;
constexpr unsigned kDosDate = (1 << 5) | 1;  // 1980-01-01, the format's first day: the package is the same on every run

// Raw deflate (no zlib header), as the zip format holds it.
std::string Deflated(const std::string& content) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zip: deflate could not start");
    // Room for the worst case, so that the single Z_FINISH call below can take all the input and
    // end the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    // The real length is read while the stream is still open; the stream is then closed before the
    // status is tested, so a failure releases it too.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("zip: deflate did not finish");
    return out;
}

}  // namespace

std::string ZipPackage(const std::vector<ZipEntry>& entries) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::string package, directory;
    for (const ZipEntry& entry : entries) {
        if (entry.content.size() >= kLargest || entry.name.size() > 0xFFFF)
            throw std::runtime_error("zip: an entry too large for the format");
        // The checksum is of the content before compression, for stored and deflated entries
        // alike.
        const std::uint32_t crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size())));
        const std::string data = entry.stored ? entry.content : Deflated(entry.content);
        // Taken before the local header is appended, because the directory must point at that
        // header, not at the data.
        const std::uint32_t offset = static_cast<std::uint32_t>(package.size());
        // The run of fields that the local header and the directory record share, in the format's
        // fixed order; writing both from here keeps them in agreement.
        const auto common = [&](std::string& out) {
            Put16(out, kVersion);
            Put16(out, kUtf8Names);
            Put16(out, entry.stored ? kStored : kDeflated);
            Put16(out, 0);  // time
            Put16(out, kDosDate);
            Put32(out, crc);
            Put32(out, static_cast<std::uint32_t>(data.size()));
            Put32(out, static_cast<std::uint32_t>(entry.content.size()));
            Put16(out, static_cast<unsigned>(entry.name.size()));
            Put16(out, 0);  // extra field
        };
        Put32(package, 0x04034B50);
        common(package);
        package += entry.name;
        package += data;

        Put32(directory, 0x02014B50);
        Put16(directory, kVersion);  // made by
        common(directory);
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, offset);
        directory += entry.name;
        // Checked after every entry, so the next entry's offset and the directory's own offset and
        // size fit in 32 bits.
        if (package.size() + directory.size() >= kLargest) throw std::runtime_error("zip: a package too large for the format");
    }
    const std::uint32_t directoryOffset = static_cast<std::uint32_t>(package.size());
    package += directory;
    Put32(package, 0x06054B50);
    Put16(package, 0);  // this disk
    Put16(package, 0);  // the directory's disk
    Put16(package, static_cast<unsigned>(entries.size()));
    Put16(package, static_cast<unsigned>(entries.size()));
    Put32(package, static_cast<std::uint32_t>(directory.size()));
    Put32(package, directoryOffset);
    Put16(package, 0);  // comment
    return package;
}

}  // namespace markup
