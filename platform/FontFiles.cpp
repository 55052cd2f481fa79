// Linked into every program (see CMakeLists.txt): how the text engine reads a font file.
//
// FreeType maps a font file whole and reads it in place. Each first touch of a mapped page makes the kernel map the
// 64 KB around it as well, so a large font read in scattered places is resident far beyond what is read: drawing
// the home page touched 10 MB of the two Chinese font files, for the outlines of a few hundred characters. Read
// through pread instead, a face holds only what FreeType asks for. Qt opens every face of a file by its path, with
// FT_New_Face; taking that name here puts this reader under every face it opens, and FreeType does the rest as before.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QtGlobal>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// FreeType's reader: `count` bytes at `offset`, or with no count only a check that the offset lies in the file.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    unsigned long done = 0;
    while (done < count) {
        const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                   static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        done += static_cast<unsigned long>(read);
    }
    return done;
}

/// Called by FreeType when the face is done with, or when it could not be opened.
void closeStream(FT_Stream stream)
{
    close(static_cast<int>(stream->descriptor.value));
    std::free(stream);
}

} // namespace

extern "C" Q_DECL_EXPORT FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face)
{
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return FT_Err_Cannot_Open_Resource;
    struct stat status {};
    auto* stream = static_cast<FT_Stream>(std::calloc(1, sizeof(FT_StreamRec)));
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || !stream) {
        close(file);
        std::free(stream);
        return FT_Err_Cannot_Open_Resource;
    }
    stream->descriptor.value = file;
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->read = readAt;
    stream->close = closeStream;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = stream;
    return FT_Open_Face(library, &arguments, index, face);
}
