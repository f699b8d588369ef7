#include "companion/markup/Zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace markup {

namespace {

[[noreturn]] void Fail(zip_error_t* error) {
    const std::string message = zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error("zip: " + message);
}

}  // namespace

std::string ZipPackage(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) Fail(&error);
    // The archive writes into the buffer source; the source outlives the archive.
    zip_source_keep(buffer);
    const auto freeSource = [](zip_source_t* source) { zip_source_free(source); };
    const std::unique_ptr<zip_source_t, decltype(freeSource)> keptBuffer(buffer, freeSource);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) Fail(&error);
    for (const ZipEntry& entry : entries) {
        zip_source_t* content = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = content ? zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (content) zip_source_free(content);
            zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
            zip_discard(archive);
            Fail(&error);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) < 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
        zip_discard(archive);
        Fail(&error);
    }
    if (zip_source_open(buffer) < 0) Fail(zip_source_error(buffer));
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    std::string bytes(static_cast<size_t>(size), '\0');
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    if (read != size) throw std::runtime_error("zip: the package could not be read back");
    return bytes;
}

}  // namespace markup
