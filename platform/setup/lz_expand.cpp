/*
 * Expands SZDD data wholly in memory by giving libmspack a set of callbacks that work on two
 * QBuffers instead of files. Data without the mark come back unchanged. For the rest, lz_expand
 * builds the MemorySystem, opens the header, extracts and checks the length before it hands out
 * the result. The MemorySystem has to outlive the decompressor, which calls back into it until it
 * is destroyed.
 */
#include "platform/setup/lz_expand.h"

#include <QBuffer>
#include <QScopeGuard>

#include <mspack.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace orv {
namespace {

constexpr QByteArrayView magic = "SZDD";

/// Lets libmspack read from one buffer and write to another in place of two files.
struct MemorySystem : mspack_system {
    explicit MemorySystem(const QByteArray& bytes);

    QBuffer packed;
    QBuffer expanded;
};

QBuffer& buffer_of(mspack_file* file) {
    return *reinterpret_cast<QBuffer*>(file);
}

void ignore_message(mspack_file*, const char*, ...) {}

// QBuffer takes new data only while closed, so setData comes before open.
MemorySystem::MemorySystem(const QByteArray& bytes) : mspack_system{} {
    packed.setData(bytes);
    packed.open(QIODevice::ReadOnly);
    expanded.open(QIODevice::WriteOnly);

    // The file name is ignored, which is why lz_expand can pass "" for both; the mode alone picks
    // the buffer.
    open = [](mspack_system* self, const char*, int mode) {
        auto& system = static_cast<MemorySystem&>(*self);
        return reinterpret_cast<mspack_file*>(mode == MSPACK_SYS_OPEN_READ ? &system.packed
                                                                           : &system.expanded);
    };
    close = [](mspack_file*) {};
    read = [](mspack_file* file, void* data, int size) {
        return static_cast<int>(buffer_of(file).read(static_cast<char*>(data), size));
    };
    write = [](mspack_file* file, void* data, int size) {
        return static_cast<int>(buffer_of(file).write(static_cast<char*>(data), size));
    };
    seek = [](mspack_file* file, off_t offset, int mode) {
        return mode == MSPACK_SYS_SEEK_START && buffer_of(file).seek(offset) ? 0 : -1;
    };
    tell = [](mspack_file* file) { return static_cast<off_t>(buffer_of(file).pos()); };
    message = ignore_message;
    alloc = [](mspack_system*, std::size_t size) { return std::malloc(size); };
    free = [](void* memory) { std::free(memory); };
    // libmspack passes the source first, memcpy wants the target first, hence the swap.
    copy = [](void* from, void* to, std::size_t size) { std::memcpy(to, from, size); };
}

} // namespace

std::optional<QByteArray> lz_expand(const QByteArray& bytes) {
    // A file cut off within the magic counts as compressed too.
    if (bytes.isEmpty() || !magic.startsWith(bytes.left(magic.size())))
        return bytes;

    MemorySystem system(bytes);
    msszdd_decompressor* expander = mspack_create_szdd_decompressor(&system);
    if (!expander)
        throw std::bad_alloc();
    const auto destroy_expander = qScopeGuard([&] { mspack_destroy_szdd_decompressor(expander); });

    msszddd_header* header = expander->open(expander, "");
    if (!header)
        return std::nullopt;
    // Guards run in reverse order: the header is closed while its decompressor still exists.
    const auto close_header = qScopeGuard([&] { expander->close(expander, header); });

    // libmspack reports success on a truncated file.
    if (expander->extract(expander, header, "") != MSPACK_ERR_OK || system.expanded.size() != header->length)
        return std::nullopt;
    return system.expanded.data();
}

// Needs all four bytes: "SZ" alone gives false here, though lz_expand treats it as damaged.
bool is_lz_compressed(QByteArrayView bytes) {
    return bytes.startsWith(magic);
}

} // namespace orv
