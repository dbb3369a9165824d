// ffmpeg_video.h: the machine's video decoder, on FFmpeg's libavformat and libavcodec, reading a
// file from the bytes MMSYSTEM read (never from the host's disk). It takes the codecs the drivers
// of the time played: in AVI files uncompressed 8-, 16- and 24-bit frames, Microsoft RLE, Microsoft
// Video 1 and Cinepak, with PCM (or Microsoft or IMA ADPCM) sound; in MPEG files MPEG-1 video with
// MPEG audio layer I or II. Anything else is refused when the file is opened.
// Palettised frames keep their indices and colour table; all others become 24-bit (swscale); the
// sound track is kept as it is when it is PCM, else decoded to 16-bit PCM (swresample). Video 1
// and true-colour Cinepak frames are decoded by the platform's own decoders (block_decoder.h),
// which say which blocks each frame wrote; FFmpeg still reads their files.
#pragma once

#include <memory>

#include "platform/mmsystem/video_decoder.h"

namespace platform::mmsystem {

std::unique_ptr<VideoDecoder> MakeFfmpegVideoDecoder();

}  // namespace platform::mmsystem
