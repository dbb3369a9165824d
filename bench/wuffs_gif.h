// wuffs_gif.h: the Wuffs yardstick (built into the benchmark only, when the yardstick's folder is
// there): one whole reading of a GIF file's first frame by Wuffs, the way its own benchmarks
// decode, into one byte a pixel.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Opens, reads and closes the file, then decodes its first frame into a new pixel buffer, which
// it frees. Answers the bytes of that buffer's pixels (width x height of the picture), or 0 when
// the file cannot be read or decoded; *sample is one decoded pixel, for the caller to keep.
uint64_t WuffsReadGifFile(const char* path, uint8_t* sample);

#ifdef __cplusplus
}
#endif
