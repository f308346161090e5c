// The zip archive of an Anki package, read through libzip from the device Load File opened, and
// an entry copied out of it within a bound, decompressed with zstd where Anki compressed it.
#include "import/AnkiArchive.h"

#include <QIODevice>

#include <zip.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The largest window a zstd frame may ask for: 128 MiB, far above what Anki compresses with.
constexpr int ZstdWindowLogMax = 27;
constexpr qsizetype Chunk = 64 * 1024;

QString reasonOf(zip_error_t* error)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_ENCRNOTSUPP:
        return u"it is encrypted"_s;
    case ZIP_ER_NOZIP:
        return u"its zip archive is cut short or damaged"_s;
    default:
        return u"its zip archive is damaged (%1)"_s.arg(QString::fromUtf8(zip_error_strerror(error)));
    }
}

QString reasonOf(zip_file_t* file)
{
    return reasonOf(zip_file_get_error(file));
}

struct ZipFile
{
    zip_file_t* file;
    ~ZipFile()
    {
        if (file)
            zip_fclose(file);
    }
};

// The bytes copied out, refused once there are more than the limit or once they do not start with
// the head: a bomb of anything but a database ends at its first bytes.
struct BoundedSink
{
    QIODevice& to;
    qint64 limit;
    QByteArrayView head;
    qint64 total = 0;

    QString put(const char* data, qint64 size)
    {
        if (const qint64 inHead = std::clamp(head.size() - total, qint64(0), size);
            inHead > 0 && QByteArrayView(data, inHead) != head.sliced(total, inHead))
            return u"its collection is not an SQLite database"_s;
        total += size;
        if (total > limit)
            return u"its collection is larger than the %1 MiB the game reads"_s.arg(limit / (1024 * 1024));
        // A write may take part of the bytes; one that takes none says why.
        for (qint64 done = 0; done < size;) {
            const qint64 wrote = to.write(data + done, size - done);
            if (wrote <= 0)
                return u"its collection cannot be copied out: %1"_s.arg(to.errorString());
            done += wrote;
        }
        return {};
    }
};

// zstd's frames, one after another, decompressed as their bytes come; the sizes a frame declares
// are never trusted, and its window is bounded.
class ZstdDecoder final
{
public:
    explicit ZstdDecoder(BoundedSink& sink) : sink_(sink)
    {
        ZSTD_DCtx_setParameter(context_, ZSTD_d_windowLogMax, ZstdWindowLogMax);
    }
    ~ZstdDecoder() { ZSTD_freeDCtx(context_); }
    ZstdDecoder(const ZstdDecoder&) = delete;
    ZstdDecoder& operator=(const ZstdDecoder&) = delete;

    QString put(const char* data, qint64 size)
    {
        ZSTD_inBuffer input{data, std::size_t(size), 0};
        return decompress(input);
    }

    // Whether the last frame ended: each put leaves the decoder holding no output.
    QString finish() const { return frameLeft_ == 0 ? QString() : u"its collection is cut short"_s; }

private:
    QString decompress(ZSTD_inBuffer& input)
    {
        for (;;) {
            ZSTD_outBuffer output{out_.data(), out_.size(), 0};
            frameLeft_ = ZSTD_decompressStream(context_, &output, &input);
            if (ZSTD_isError(frameLeft_))
                return u"its collection cannot be decompressed (%1)"_s.arg(
                    QString::fromUtf8(ZSTD_getErrorName(frameLeft_)));
            if (QString failure = sink_.put(out_.data(), qint64(output.pos)); !failure.isEmpty())
                return failure;
            // Done with this input once it is used up and the decoder holds no more output.
            if (input.pos == input.size && output.pos < output.size)
                return {};
        }
    }

    BoundedSink& sink_;
    ZSTD_DCtx* context_ = ZSTD_createDCtx();
    std::array<char, Chunk> out_{};
    // 0 once the last frame is complete; a frame cut short leaves it above.
    std::size_t frameLeft_ = 0;
};

} // namespace

// libzip reads the archive through these callbacks from Load File's device, which may be a file
// or, in the tests and fuzz targets, memory.
struct AnkiArchive::Source
{
    QIODevice& device;
    zip_error_t error;

    static zip_int64_t call(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto& self = *static_cast<Source*>(userdata);
        return self.answer(data, length, command);
    }

    zip_int64_t failed(int code)
    {
        zip_error_set(&error, code, 0);
        return -1;
    }

    zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            return device.seek(0) ? 0 : failed(ZIP_ER_SEEK);
        case ZIP_SOURCE_READ: {
            const qint64 got = device.read(static_cast<char*>(data), qint64(std::min<zip_uint64_t>(length, INT64_MAX)));
            return got < 0 ? failed(ZIP_ER_READ) : got;
        }
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zip_uint64_t(device.size());
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error, data, length);
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t offset = zip_source_seek_compute_offset(
                zip_uint64_t(device.pos()), zip_uint64_t(device.size()), data, length, &error);
            if (offset < 0)
                return -1;
            return device.seek(offset) ? 0 : failed(ZIP_ER_SEEK);
        }
        case ZIP_SOURCE_TELL:
            return device.pos();
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_SEEKABLE;
        default:
            return failed(ZIP_ER_OPNOTSUPP);
        }
    }
};

AnkiArchive::AnkiArchive(QIODevice& device) : source_(new Source{device, {}})
{
    zip_error_init(&source_->error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(&Source::call, source_.get(), &error);
    if (source)
        archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_) {
        failure_ = reasonOf(&error);
        zip_source_free(source);
    }
    zip_error_fini(&error);
}

AnkiArchive::~AnkiArchive()
{
    if (archive_)
        zip_discard(archive_);
    zip_error_fini(&source_->error);
}

bool AnkiArchive::holds(const QString& name) const
{
    return archive_ && zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_ENC_RAW) >= 0;
}

QStringList AnkiArchive::names() const
{
    QStringList names;
    const zip_int64_t count = archive_ ? zip_get_num_entries(archive_, 0) : 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(archive_, zip_uint64_t(i), ZIP_FL_ENC_RAW))
            names.append(QString::fromUtf8(name));
    }
    return names;
}

QString AnkiArchive::copy(const QString& name, Compression compression, QIODevice& to, qint64 limit,
                          QByteArrayView head)
{
    const ZipFile entry{zip_fopen(archive_, name.toUtf8().constData(), ZIP_FL_ENC_RAW)};
    if (!entry.file)
        return reasonOf(zip_get_error(archive_));
    BoundedSink sink{to, limit, head};
    std::optional<ZstdDecoder> zstd;
    if (compression == Compression::Zstd)
        zstd.emplace(sink);
    std::array<char, Chunk> in{};
    for (;;) {
        const zip_int64_t got = zip_fread(entry.file, in.data(), in.size());
        if (got < 0)
            return reasonOf(entry.file);
        if (got == 0)
            return zstd ? zstd->finish() : QString();
        QString failure = zstd ? zstd->put(in.data(), got) : sink.put(in.data(), got);
        if (!failure.isEmpty())
            return failure;
    }
}
