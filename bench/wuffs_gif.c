// wuffs_gif.c: the Wuffs yardstick at its fastest: the whole file read in one call, a decoder
// whose internal buffers are left as they are (as Wuffs' own benchmarks make it), frames decoded
// straight into indexed pixels (the palette kept beside them, no colour conversion).
#include "bench/wuffs_gif.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#define WUFFS_IMPLEMENTATION
#define WUFFS_CONFIG__MODULES
#define WUFFS_CONFIG__MODULE__BASE
#define WUFFS_CONFIG__MODULE__GIF
#define WUFFS_CONFIG__MODULE__LZW
#include "wuffs-v0.4.c"

// The whole file in a new block of *length bytes; NULL when it cannot be read whole.
static uint8_t* ReadWholeFile(const char* path, size_t* length) {
    int fd = open(path, O_RDONLY);
    if (fd < 0) return NULL;
    struct stat st;
    uint8_t* bytes = NULL;
    // An empty file leaves bytes NULL, so it ends up the same as one that cannot be opened or
    // measured.
    if (fstat(fd, &st) == 0 && st.st_size > 0) bytes = malloc((size_t)st.st_size);
    // One read must deliver everything: 4096 bytes of a 5000-byte file count as a failure, with no
    // second read for the rest.
    if (bytes != NULL && read(fd, bytes, (size_t)st.st_size) != (ssize_t)st.st_size) {
        free(bytes);
        bytes = NULL;
    }
    close(fd);
    *length = bytes != NULL ? (size_t)st.st_size : 0;
    return bytes;
}

// Needs a decoder already initialized and leaves both it and the file block for the caller to
// free. Answers width x height, or 0 on any failure, in which case *sample is not written.
static uint64_t DecodeFirstFrame(wuffs_gif__decoder* decoder, uint8_t* file, size_t length, uint8_t* sample) {
    // The true marks the source as closed: these bytes are all there will be, so the decoder
    // cannot wait for more.
    wuffs_base__io_buffer source = wuffs_base__ptr_u8__reader(file, length, true);
    wuffs_base__image_config config;
    // A NULL repr is plain success; errors, notes and suspensions all carry text and so end the
    // attempt here.
    if (wuffs_gif__decoder__decode_image_config(decoder, &config, &source).repr != NULL) return 0;
    uint32_t width = wuffs_base__pixel_config__width(&config.pixcfg);
    uint32_t height = wuffs_base__pixel_config__height(&config.pixcfg);
    uint64_t pixels = (uint64_t)width * height;
    wuffs_base__pixel_config__set(&config.pixcfg, WUFFS_BASE__PIXEL_FORMAT__INDEXED__BGRA_BINARY,
                                  WUFFS_BASE__PIXEL_SUBSAMPLING__NONE, width, height);
    // The palette comes first, then one index byte a pixel: 320 x 200 needs 1024 + 64000 = 65024
    // bytes.
    size_t bufferBytes = WUFFS_BASE__PIXEL_FORMAT__INDEXED__PALETTE_BYTE_LENGTH + (size_t)pixels;
    uint8_t* memory = malloc(bufferBytes);
    uint64_t work = wuffs_gif__decoder__workbuf_len(decoder).max_incl;
    uint8_t* workbuf = work > 0 ? malloc((size_t)work) : NULL;
    wuffs_base__pixel_buffer buffer;
    uint64_t answer = 0;
    // The order matters: the buffer is bound to memory before decode_frame writes through it. A
    // NULL workbuf is a failure only when work is above 0.
    if (memory != NULL && (work == 0 || workbuf != NULL) &&
        wuffs_base__pixel_buffer__set_from_slice(&buffer, &config.pixcfg,
                                                 wuffs_base__make_slice_u8(memory, bufferBytes)).repr == NULL &&
        wuffs_gif__decoder__decode_frame(decoder, &buffer, &source, WUFFS_BASE__PIXEL_BLEND__SRC,
                                         wuffs_base__make_slice_u8(workbuf, (size_t)work), NULL).repr == NULL) {
        *sample = memory[WUFFS_BASE__PIXEL_FORMAT__INDEXED__PALETTE_BYTE_LENGTH + pixels / 2];
        answer = pixels;
    }
    // Success and failure both pass here; free takes NULL, so a failed allocation needs no branch.
    free(workbuf);
    free(memory);
    return answer;
}

uint64_t WuffsReadGifFile(const char* path, uint8_t* sample) {
    size_t length = 0;
    uint8_t* file = ReadWholeFile(path, &length);
    if (file == NULL) return 0;
    wuffs_gif__decoder* decoder = malloc(sizeof__wuffs_gif__decoder());
    uint64_t pixels = 0;
    // No decoder call is valid until initialize succeeds; it checks the size and version given
    // against the library's own.
    if (decoder != NULL && wuffs_gif__decoder__initialize(decoder, sizeof__wuffs_gif__decoder(), WUFFS_VERSION,
                                                          WUFFS_INITIALIZE__LEAVE_INTERNAL_BUFFERS_UNINITIALIZED)
                                   .repr == NULL) {
        pixels = DecodeFirstFrame(decoder, file, length, sample);
    }
    free(decoder);
    free(file);
    return pixels;
}
